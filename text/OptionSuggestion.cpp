#include "OptionSuggestion.h"

#include <algorithm>
#include <numeric>

namespace t406 {

namespace {

/// Edits that turn a into b: insertions, deletions, substitutions and swaps of two
/// neighbouring characters (optimal string alignment).
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  std::iota(d[0].begin(), d[0].end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

/// The name without its leading dashes.
std::string_view Bare(std::string_view option) {
  while (!option.empty() && option.front() == '-') option.remove_prefix(1);
  return option;
}

}  // namespace

std::optional<std::string> NearestOption(std::string_view given, const std::vector<std::string>& options) {
  given = given.substr(0, given.find('='));
  const std::string_view bare = Bare(given);
  if (bare.empty()) return std::nullopt;
  std::vector<std::string> begun;
  std::copy_if(options.begin(), options.end(), std::back_inserter(begun),
               [&](const std::string& option) { return Bare(option).starts_with(bare); });
  if (begun.size() == 1) return begun.front();
  // A slip is one edit in a short name, two in a longer one.
  const std::size_t allowed = bare.size() < 5 ? 1 : 2;
  std::optional<std::string> nearest;
  std::size_t best = allowed + 1;
  for (const std::string& option : options) {
    const std::size_t distance = EditDistance(bare, Bare(option));
    if (distance < best) {
      best = distance;
      nearest = option;
    }
  }
  return nearest;
}

}  // namespace t406
