#include "KeyPreview.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "VirtualKey.h"
#include "X11AutoRepeat.h"

namespace t406 {
namespace {

bool IsKeptControl(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
         widget->inherits("t406::TUpDown") || widget->objectName() == QLatin1String(TKeyPreview::kUpDownObjectName) ||
         widget->property(TKeyPreview::kKeepsCapKeysProperty).toBool();
}

// The modifiers that tell command keys apart; the keypad flag is not one of them.
constexpr Qt::KeyboardModifiers kCommandModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// A key by its X key code where the platform gives one, else by Qt's key.
quint64 KeyIdentity(const QKeyEvent* event) {
  if (event->nativeScanCode() != 0) return event->nativeScanCode();
  return (quint64{1} << 32) | static_cast<quint32>(event->key());
}

// Held with a key, these make it a command, never a stroke.
constexpr Qt::KeyboardModifiers kNoStrokeModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

int CommandOf(Qt::KeyboardModifiers modifiers, int key) {
  return QKeyCombination(modifiers & kCommandModifiers, Qt::Key(key)).toCombined();
}

}  // namespace

TKeyPreview::TKeyPreview(QWidget* window, Handlers handlers)
    : QObject(window), FWindow(window), FHandlers(std::move(handlers)) {
  FRepeatsArePressesAlone = UseDetectableAutoRepeat();
  qApp->installEventFilter(this);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TKeyPreview::OnFocusWindowChanged, Qt::QueuedConnection);
}

TKeyPreview::~TKeyPreview() { qApp->removeEventFilter(this); }

void TKeyPreview::SetCommandKey(QKeyCombination combination, Command command) {
  const int code = CommandOf(combination.keyboardModifiers(), combination.key());
  if (command) {
    FCommands[code] = std::move(command);
  } else {
    FCommands.erase(code);
  }
}

void TKeyPreview::SetTranslator(Translator translator) { FTranslator = std::move(translator); }

std::uint16_t TKeyPreview::Translate(const QKeyEvent& event) const {
  if (event.modifiers() & kNoStrokeModifiers) return 0;
  return FTranslator ? FTranslator(event) : VirtualKeyFromEvent(event);
}

std::uint16_t TKeyPreview::PeekCapKey(const QKeyEvent& event) const {
  const auto pressed = FPressedCaps.find(KeyIdentity(&event));
  if (pressed != FPressedCaps.end()) return pressed->second;
  return event.type() == QEvent::KeyPress ? Translate(event) : 0;
}

std::uint16_t TKeyPreview::CapKeyOf(const QKeyEvent& event, bool repeat) {
  const quint64 id = KeyIdentity(&event);
  const auto pressed = FPressedCaps.find(id);
  if (pressed != FPressedCaps.end()) {
    const std::uint16_t vk = pressed->second;
    if (event.type() == QEvent::KeyRelease && !repeat) FPressedCaps.erase(pressed);
    return vk;
  }
  // A release whose press went elsewhere (another window had the focus) strikes nothing.
  if (event.type() == QEvent::KeyRelease) return 0;
  const std::uint16_t vk = Translate(event);
  if (vk != 0 && !repeat) FPressedCaps[id] = vk;
  return vk;
}

void TKeyPreview::AddCompanion(QWidget* window) {
  std::erase_if(FCompanions, [](const QPointer<QWidget>& companion) { return companion.isNull(); });
  FCompanions.emplace_back(window);
}

// On a screen too small for it the form stands inside a window that scrolls it.
bool TKeyPreview::IsOurWindow(const QWidget* window) const {
  return window == FWindow || window == FWindow->window() ||
         std::any_of(FCompanions.begin(), FCompanions.end(), [window](const QPointer<QWidget>& companion) {
           return companion && companion == window;
         });
}

bool TKeyPreview::KeepsCapKeysFrom(const QWidget* control, const QWidget* window) {
  for (const QWidget* w = control; w && w != window; w = w->parentWidget()) {
    if (IsKeptControl(w)) return true;
  }
  return false;
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return OnKeyEvent(watched, static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
      // X11 sends a keyboard context-menu request to the window itself at the Menu key's
      // press, before the key: the Menu key's command must not ask a second time.
      if (watched->isWindowType() && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        FPlatformMenuRequest = true;
      }
      return false;
    case QEvent::WindowDeactivate:
      if (watched == FWindow || watched == FWindow->window()) ReleaseHeldLater();
      return false;
    default:
      return false;
  }
}

bool TKeyPreview::OnKeyEvent(QObject* receiver, QKeyEvent* event) {
  if (event->type() == QEvent::KeyRelease) NoteRelease(event);
  if (IsBlocked()) {
    const bool heldCommand = FHeldCommand.command && event->key() == FHeldCommand.key;
    if (event->type() == QEvent::KeyRelease && (PeekCapKey(*event) != 0 || heldCommand)) ReleaseHeld();
    if (event->type() == QEvent::KeyPress) {
      FPlatformMenuRequest = false;
      // Down all the same: its repeats after the popup has closed strike nothing either.
      if (FRepeatsArePressesAlone) FDown.insert(KeyIdentity(event));
    }
    return false;
  }
  if (receiver->isWindowType()) {
    // The window system hands each key to a QWindow first: a new event starts here.
    FDelivery = {};
    return false;
  }
  if (!receiver->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(receiver);
  QWidget* window = widget->window();
  if (!IsOurWindow(window)) return false;
  if (IsPropagation(widget, event)) {
    FDelivery.receiver = widget;
    return false;
  }
  FDelivery = {event, event->type(), event->key(), event->nativeScanCode(), event->timestamp(), event->modifiers(),
               widget};
  const bool platformMenuRequest = event->type() == QEvent::KeyPress && std::exchange(FPlatformMenuRequest, false);
  const bool repeat = IsRepeat(event);
  const std::uint16_t vk = CapKeyOf(*event, repeat);
  if (vk == 0) return OnCommandKey(widget, event, repeat, platformMenuRequest);
  if (!repeat) Dispatch(event->type(), vk);
  if (!KeepsCapKeysFrom(widget, window)) return false;
  event->accept();
  return true;
}

// A command acts at the release of the key whose first press was seen, as a cap strikes;
// a command key, its repeats and its release go no further.
bool TKeyPreview::OnCommandKey(QWidget* focus, QKeyEvent* event, bool repeat, bool platformMenuRequest) {
  const bool held = FHeldCommand.command && event->key() == FHeldCommand.key;
  if (event->type() == QEvent::KeyRelease) {
    if (!held) return false;
    if (repeat) return true;
    const HeldCommand command = std::exchange(FHeldCommand, {});
    command.command(command.focus);
    return true;
  }
  const bool command = (event->modifiers() & kNoStrokeModifiers) != 0;
  const auto found = FCommands.find(CommandOf(event->modifiers(), command ? CommandKeyOf(*event) : event->key()));
  if (repeat) return held || found != FCommands.end();
  if (found == FCommands.end()) return false;
  if (event->key() == Qt::Key_Menu && platformMenuRequest) return true;
  FHeldCommand = {event->key(), found->second, focus};
  return true;
}

// Called once for each key event acted on.
bool TKeyPreview::IsRepeat(const QKeyEvent* event) {
  if (!FRepeatsArePressesAlone) return event->isAutoRepeat();
  if (event->type() == QEvent::KeyRelease) return false;
  return !FDown.insert(KeyIdentity(event)).second;
}

// Every release ends its key's hold, wherever it went (a popup, another window), so the
// next press of that key is never taken for a repeat.
void TKeyPreview::NoteRelease(const QKeyEvent* event) {
  if (FRepeatsArePressesAlone) FDown.erase(KeyIdentity(event));
}

void TKeyPreview::ReleaseHeld() {
  FHeldCommand = {};
  FPressedCaps.clear();
  FHandlers.releaseHeld();
}

// Qt hands a key that a widget ignores on to its parent as the same event object.
bool TKeyPreview::IsPropagation(const QWidget* receiver, const QKeyEvent* event) const {
  return FDelivery.event == event && FDelivery.receiver && receiver == FDelivery.receiver->parentWidget() &&
         FDelivery.type == event->type() && FDelivery.key == event->key() &&
         FDelivery.nativeScanCode == event->nativeScanCode() && FDelivery.timestamp == event->timestamp() &&
         FDelivery.modifiers == event->modifiers();
}

bool TKeyPreview::IsBlocked() const {
  if (QApplication::activePopupWidget()) return true;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal && modal != FWindow;
}

void TKeyPreview::Dispatch(QEvent::Type type, std::uint16_t vk) const {
  if (type == QEvent::KeyPress) {
    FHandlers.keyDown(vk);
  } else {
    FHandlers.keyUp(vk);
  }
}

// Runs from the event loop after the change (see ReleaseHeldLater).
void TKeyPreview::OnFocusWindowChanged() {
  const QWindow* focusWindow = QGuiApplication::focusWindow();
  if (focusWindow == nullptr || focusWindow != FWindow->windowHandle()) {
    FDown.clear();  // their releases go elsewhere now
    ReleaseHeld();
  }
}

// The key-up of a held key goes elsewhere now, so the cap must not stick. The window also
// loses the focus while it is being destroyed: the release waits for the event loop, and
// is dropped with the preview if the window is gone by then.
void TKeyPreview::ReleaseHeldLater() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        FDown.clear();
        ReleaseHeld();
      },
      Qt::QueuedConnection);
}

}  // namespace t406
