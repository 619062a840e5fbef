#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace t406::test {

/// Space-separated options, then the keys as arguments when there are any: one
/// argument, or several separated by '|'.
inline std::vector<std::string> Args(std::string_view options, const char* keys = nullptr) {
  std::vector<std::string> args;
  std::istringstream words{std::string(options)};
  for (std::string word; words >> word;) args.push_back(word);
  if (keys == nullptr) return args;
  for (std::string_view rest = keys;;) {
    const std::size_t bar = rest.find('|');
    args.emplace_back(rest.substr(0, bar));
    if (bar == std::string_view::npos) return args;
    rest.remove_prefix(bar + 1);
  }
}

}  // namespace t406::test
