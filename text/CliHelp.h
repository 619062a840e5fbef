#pragma once

// The --help page and the option names of a CLI11 command line, for the front ends that
// read theirs with CLI11. Header only: the text library itself does not need CLI11.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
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

/// Words for a word's case, when case does not matter: ASCII letters only.
inline bool SameWord(const std::string& a, const std::string& b, bool ignoreCase) {
  const auto lower = [ignoreCase](char c) { return ignoreCase && c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

/// A check that the value is one of words, in plain words when it is not: "must be one
/// of plain, decipher, encipher, not bogus". A value given in another case (when that is
/// allowed) becomes the word itself: give it as the option's transform, not its check.
inline CLI::Validator WordCheck(std::vector<std::string> words, bool ignoreCase) {
  return CLI::Validator(
      [words = std::move(words), ignoreCase](std::string& value) {
        for (const std::string& word : words) {
          if (SameWord(word, value, ignoreCase)) {
            value = word;
            return std::string();
          }
        }
        std::string list;
        for (const std::string& word : words) list += (list.empty() ? "" : ", ") + word;
        return "must be one of " + list + ", not " + value;
      },
      "");
}

/// A check that the value is a whole number from lowest to highest, in plain words when it
/// is not: "must be a number from 1 to 100000, not abc".
inline CLI::Validator NumberCheck(int lowest, int highest) {
  return CLI::Validator(
      [lowest, highest](const std::string& value) {
        int number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        const bool whole = error == std::errc() && end == value.data() + value.size();
        return whole && number >= lowest && number <= highest
                   ? std::string()
                   : "must be a number from " + std::to_string(lowest) + " to " + std::to_string(highest) +
                         ", not " + value;
      },
      "");
}

}  // namespace t406
