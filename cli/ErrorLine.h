#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace t406 {

/// An error message as one line that a terminal shows as plain text: control
/// characters (line breaks, escapes and bidirectional overrides included) become their
/// U+XXXX code, and bytes that are not UTF-8 become U+FFFD. A line longer than
/// kLongestErrorLine characters is cut there and ends in "…": a message quotes its input
/// as a short excerpt, and no option value given makes it longer.
std::string ErrorLine(std::string_view message);

inline constexpr std::size_t kLongestErrorLine = 400;

}  // namespace t406
