#pragma once

// The --help page and the option names of a CLI11 command line, for the front ends that
// read theirs with CLI11. Header only: the text library itself does not need CLI11.
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "HelpText.h"

namespace t406 {

/// "  -h, --help" or "      --mode WORD": the option's names and the value it takes.
inline std::string HelpLabel(const CLI::Option& option) {
  std::string label = "  ";
  const auto& shorts = option.get_snames();
  const auto& longs = option.get_lnames();
  if (longs.empty()) {
    label += "-" + shorts.front();
  } else {
    label += shorts.empty() ? "    " : "-" + shorts.front() + ", ";
    label += "--" + longs.front();
  }
  if (option.get_type_size() != 0) label += " " + option.get_type_name();
  return label;
}

/// The page with app's positional arguments and its options added, in their order.
inline HelpPage WithOptionsOf(const CLI::App& app, HelpPage page) {
  for (const CLI::Option* option :
       app.get_options([](const CLI::Option* o) { return o->get_positional() && !o->nonpositional(); })) {
    page.arguments.push_back({"  " + option->get_name(true), option->get_description()});
  }
  for (const CLI::Option* option : app.get_options([](const CLI::Option* o) { return o->nonpositional(); })) {
    page.options.push_back({HelpLabel(*option), option->get_description()});
  }
  return page;
}

/// Every long option of app, with its two dashes: what a misspelt option is matched to.
inline std::vector<std::string> LongOptionNames(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::Option* option : app.get_options([](const CLI::Option* o) { return o->nonpositional(); })) {
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
  }
  return names;
}

}  // namespace t406
