#include "KeyPreview.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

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

}  // namespace

TKeyPreview::TKeyPreview(QWidget* window, Handlers handlers)
    : QObject(window), FWindow(window), FHandlers(std::move(handlers)) {
  UseDetectableAutoRepeat();
  qApp->installEventFilter(this);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TKeyPreview::OnFocusWindowChanged, Qt::QueuedConnection);
}

TKeyPreview::~TKeyPreview() { qApp->removeEventFilter(this); }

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
    case QEvent::WindowDeactivate:
      if (watched == FWindow) ReleaseHeldLater();
      return false;
    default:
      return false;
  }
}

bool TKeyPreview::OnKeyEvent(QObject* receiver, QKeyEvent* event) {
  const std::uint16_t vk = VirtualKeyFromEvent(*event);
  if (IsBlocked()) {
    if (vk != 0 && event->type() == QEvent::KeyRelease) FHandlers.releaseHeld();
    return false;
  }
  if (receiver->isWindowType()) {
    // The window system hands each key to a QWindow first: a new event starts here.
    FDelivery = {};
    return false;
  }
  if (!receiver->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(receiver);
  if (widget->window() != FWindow) return false;
  if (IsPropagation(widget, event)) {
    FDelivery.receiver = widget;
    return false;
  }
  FDelivery = {event, event->type(), event->key(), event->nativeScanCode(), event->timestamp(), event->modifiers(),
               widget};
  if (vk == 0) return false;
  if (!event->isAutoRepeat()) Dispatch(event->type(), vk);
  if (!KeepsCapKeysFrom(widget, FWindow)) return false;
  event->accept();
  return true;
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
void TKeyPreview::OnFocusWindowChanged() const {
  const QWindow* focusWindow = QGuiApplication::focusWindow();
  if (focusWindow == nullptr || focusWindow != FWindow->windowHandle()) FHandlers.releaseHeld();
}

// The key-up of a held key goes elsewhere now, so the cap must not stick. The window also
// loses the focus while it is being destroyed: the release waits for the event loop, and
// is dropped with the preview if the window is gone by then.
void TKeyPreview::ReleaseHeldLater() {
  QMetaObject::invokeMethod(
      this, [this] { FHandlers.releaseHeld(); }, Qt::QueuedConnection);
}

}  // namespace t406
