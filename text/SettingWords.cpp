/*
 * Turns option words into table indexes and series values into words and back, relying on the
 * order of the header's tables.
 */
#include "SettingWords.h"

#include <algorithm>

namespace t406 {

namespace {

char LowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

}  // namespace

int WordIndex(std::span<const std::string_view> words, std::string_view word) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view candidate = words[i];
    // Only the given word is lowered, so the table's words must be lower case.
    if (std::equal(candidate.begin(), candidate.end(), word.begin(), word.end(),
                   [](char a, char b) { return a == LowerAscii(b); })) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Any index but 1 gives p6K, even the -1 of an unknown word.
TReelSeries SeriesOfWord(int index) { return index == 1 ? p3K : p6K; }

std::string_view SeriesWord(TReelSeries series) { return series == p3K ? kSeriesWords[1] : kSeriesWords[0]; }

}  // namespace t406
