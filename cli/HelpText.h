#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace t406 {

/// What --help shows around the options.
struct HelpPage {
  std::string_view usage;        ///< "t406-cli [OPTIONS] [KEYS...]", after "Usage: "
  std::string_view description;  ///< paragraphs, separated by blank lines, wrapped here
  std::string_view footer;       ///< shown as written, after the options
};

/// The help of the tool: the usage line first, the description, then each argument and
/// option with the words it takes and its help, all wrapped to 80 columns.
std::string HelpText(const CLI::App& app, const HelpPage& page);

}  // namespace t406
