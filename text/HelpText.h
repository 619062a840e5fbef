#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace t406 {

/// One argument or option of a --help page: "  -h, --help" or "      --mode WORD", and
/// the words that say what it does.
struct HelpEntry {
  std::string label;
  std::string help;
};

/// What --help shows.
struct HelpPage {
  std::string_view usage;        ///< "t406-cli [OPTIONS] [KEYS...]", after "Usage: "
  std::string_view description;  ///< paragraphs, separated by blank lines, wrapped here
  std::string_view footer;       ///< shown as written, after the options
  std::vector<HelpEntry> arguments;
  std::vector<HelpEntry> options;
};

/// The columns a --help page never goes beyond.
inline constexpr std::size_t kHelpWidth = 80;

/// The help of a program: the usage line first, the description, then each argument and
/// option with the words it takes and its help, all wrapped to 80 columns.
std::string HelpText(const HelpPage& page);

}  // namespace t406
