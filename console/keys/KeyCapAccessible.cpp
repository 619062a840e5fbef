/*
 * Connects key caps to Qt's accessibility through a factory that is registered once and wraps a
 * cap in an interface object when Qt asks for one. That object keeps no copy of the cap's state
 * but reads it at each query. A change of liveness is reported to screen readers only when the
 * announcing function is called for that cap.
 */
#include "KeyCapAccessible.h"

#include <mutex>

#include "Announce.h"
#include "MySpeedButton.h"

namespace t406 {
namespace {

QAccessibleInterface* KeyCapFactory(const QString& className, QObject* object) {
  // The widget check comes before the static_cast; null for other objects leaves them to Qt's
  // other factories.
  if (className == QLatin1String(TMySpeedButton::staticMetaObject.className()) && object && object->isWidgetType()) {
    return new TKeyCapAccessible(static_cast<TMySpeedButton*>(object));
  }
  return nullptr;
}

}  // namespace

TKeyCapAccessible::TKeyCapAccessible(TMySpeedButton* cap) : QAccessibleWidget(cap, QAccessible::Button) {}

TMySpeedButton* TKeyCapAccessible::Cap() const { return static_cast<TMySpeedButton*>(widget()); }

// Unavailable through the cap's own state, not the widget's: a disabled button would
// come up while a PC key holds it down.
QAccessible::State TKeyCapAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (!Cap()->GetEnablePress()) state.disabled = true;
  state.pressed = Cap()->isDown();
  return state;
}

QStringList TKeyCapAccessible::actionNames() const { return {pressAction()}; }

void TKeyCapAccessible::doAction(const QString& actionName) {
  if (actionName != pressAction() || !Cap()->GetEnablePress()) return;
  Cap()->animateClick();
}

QStringList TKeyCapAccessible::keyBindingsForAction(const QString&) const { return {}; }

void InstallKeyCapAccessibility() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(KeyCapFactory); });
}

void AnnounceKeyCapLiveness(TMySpeedButton* cap) {
  QAccessible::State changed;
  // The flag tells which state changed, not its new value; a reader gets that from state().
  changed.disabled = true;
  QAccessibleStateChangeEvent event(cap, changed);
  Announce(event);
}

}  // namespace t406
