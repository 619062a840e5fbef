#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "ReelTypes.h"

namespace t406 {

// The words the options take for the selectors, in item-index order.
inline constexpr std::array<std::string_view, 3> kModeWords = {"plain", "decipher", "encipher"};
inline constexpr std::array<std::string_view, 2> kCharsWords = {"letters", "numerals"};
inline constexpr std::array<std::string_view, 2> kSpecialWords = {"rus", "lat"};
inline constexpr std::array<std::string_view, 3> kPrintWords = {"letters", "mixed", "numbers"};
inline constexpr std::array<std::string_view, 2> kGroupsWords = {"off", "on"};
inline constexpr std::array<std::string_view, 2> kSeriesWords = {"6k", "3k"};

/// The item index of word among words, ignoring ASCII case; -1 when it is none of them.
int WordIndex(std::span<const std::string_view> words, std::string_view word);

/// The series a --series word names (an index into kSeriesWords).
TReelSeries SeriesOfWord(int index);
/// The --series word of a series.
std::string_view SeriesWord(TReelSeries series);

}  // namespace t406
