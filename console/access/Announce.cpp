/*
 * Passes each event first to the one process-wide listener, if set, and then to Qt; setting a
 * listener replaces the one before.
 */
#include "Announce.h"

#include <QAccessible>

namespace t406 {
namespace {

std::function<void(QAccessibleEvent&)>& Listener() {
  static std::function<void(QAccessibleEvent&)> listener;
  return listener;
}

}  // namespace

void Announce(QAccessibleEvent& event) {
  if (Listener()) Listener()(event);
  QAccessible::updateAccessibility(&event);
}

void SetAnnouncementListener(std::function<void(QAccessibleEvent&)> listener) { Listener() = std::move(listener); }

}  // namespace t406
