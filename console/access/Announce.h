#pragma once

#include <functional>

class QAccessibleEvent;

namespace t406 {

/// Tells screen readers of a change in the window (a reel stepped, a cap died, a count
/// moved), through Qt's accessibility, and tells the listener a test has set.
void Announce(QAccessibleEvent& event);

/// For tests: hears every announcement, also where no screen reader runs and Qt drops
/// them. An empty listener stops listening.
void SetAnnouncementListener(std::function<void(QAccessibleEvent&)> listener);

}  // namespace t406
