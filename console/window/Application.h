#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace t406 {

/// Names the running program "Tolvan T406-8B", names its desktop entry and gives it the
/// disc icon. The display name stays unset, so that on X11 nothing is appended to window
/// titles.
void SetApplicationTitle();

/// Creates the main window, shows it (in a window that scrolls it where the screen is too
/// small for it) and runs the event loop until it is closed.
/// Returns 0 after a normal close; an error while creating or running it is shown in
/// the error box and gives 1.
int RunMainWindow(const std::function<std::unique_ptr<QWidget>()>& createWindow);

}  // namespace t406
