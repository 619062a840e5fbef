#pragma once

#include <string>
#include <string_view>

namespace t406 {

/// An error message as one line that a terminal shows as plain text: control
/// characters (line breaks, escapes and bidirectional overrides included) become their
/// U+XXXX code, and bytes that are not UTF-8 become U+FFFD.
std::string ErrorLine(std::string_view message);

}  // namespace t406
