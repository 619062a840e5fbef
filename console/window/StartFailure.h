#pragma once

#include <string>
#include <vector>

namespace t406 {

/// From now until WindowCanOpen, Qt's messages are held back, and a fatal one (no platform
/// plugin could start: no display, a display nobody serves, a missing or broken plugin)
/// ends the program with one line on standard error saying what is missing and that
/// t406-cli works without a display, and exit code 1, instead of Qt's advice and an abort.
/// qtArguments are what the application object is given (its -platform, -display).
void EndPlainlyIfNoWindowCanOpen(const std::vector<std::string>& qtArguments);

/// The platform has started: Qt's messages go where they always go, the held ones first.
void WindowCanOpen();

}  // namespace t406
