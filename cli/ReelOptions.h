#pragma once

#include <array>
#include <string>
#include <string_view>

#include "KeySettings.h"

namespace t406 {

/// One --reel value: the reel number and its settings.
struct ReelOption {
  int reel = 0;  ///< 1..10
  ReelSetting setting;
};

/// Reads a --reel value "N:TYPE,MAZE,SIDE,RIM,SHIFT"; the four letter settings also
/// take letters of the reel alphabet. Throws UsageError naming what is wrong.
ReelOption ParseReelOption(std::string_view value);
/// Reads a --pos value: ten comma-separated positions, or a word of ten reel letters.
std::array<int, kReelCount> ParsePositions(std::string_view value);

}  // namespace t406
