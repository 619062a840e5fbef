#pragma once

#include <optional>

#include "RunSettings.h"

namespace t406 {

/// Reads the command line. Returns none when --help or --version has been answered on
/// standard output; throws UsageError for anything it cannot accept.
std::optional<RunSettings> ParseCommandLine(int argc, const char* const* argv);

}  // namespace t406
