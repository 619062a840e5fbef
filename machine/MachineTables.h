#pragma once

#include <array>
#include <cstdint>

namespace t406 {

// The fixed wiring of the machine. Each entry holds a contact + 1; 0 means none.
// Rows are indexed by the mode index: 0 "30 letters" RUS, 1 "30 letters" LAT,
// 2 "10 numerals".

/// Entry [mode][key]: the keyboard contact + 1 that the key drives in that mode.
inline constexpr std::array<std::array<std::int16_t, 31>, 3> KeyContactTable = {{
    {17, 25, 30, 14, 26, 21, 6, 19, 1, 15, 29, 20, 4, 28, 24, 2, 22, 23, 18, 12, 7, 5, 27, 8, 10, 9, 16, 13, 11, 3, 0},
    {17, 25, 30, 14, 26, 21, 6, 19, 1, 15, 29, 20, 4, 28, 24, 2, 0, 23, 18, 12, 7, 5, 0, 8, 10, 9, 16, 0, 0, 3, 0},
    {17, 25, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 24, 2, 0, 23, 18, 0, 7, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0},
}};

/// Entry k: the entry plate contact + 1 that keyboard contact k is wired to.
inline constexpr std::array<std::int16_t, 31> EntryContactTable = {28, 14, 20, 24, 2, 16, 1, 10, 21, 11, 17, 13, 19, 30, 5, 6, 8, 15, 23, 25, 27, 18, 3, 29, 26, 12, 22, 7, 9, 4, 0};
/// Both plates are turned 3 contacts against the reel faces: plate contact x meets stack
/// contact x + 3, and stack contact s meets plate contact s - 3 (mod 30).
inline constexpr int kPlateOffset = 3;

/// A reflector row is two halves of 31 entries, the last of each unused: entry y is the
/// reflector half (reflector plate contact + 1 onto which contact y is reflected), entry
/// kLoopBackHalf + y the loop-back half (keyboard contact + 1 that reflector plate
/// contact y is wired back to).
inline constexpr int kLoopBackHalf = 31;
using ReflectorRowEntries = std::array<std::int16_t, 2 * kLoopBackHalf>;
using ReflectorTable = std::array<ReflectorRowEntries, 3>;

constexpr ReflectorRowEntries ReflectorRow(const std::array<std::int16_t, kLoopBackHalf>& reflector,
                                           const std::array<std::int16_t, kLoopBackHalf>& loopBack) {
  ReflectorRowEntries row{};
  for (int i = 0; i < kLoopBackHalf; ++i) {
    row[i] = reflector[i];
    row[kLoopBackHalf + i] = loopBack[i];
  }
  return row;
}

inline constexpr ReflectorTable ReflectorTableEncipher = {{
    ReflectorRow({23, 6, 20, 28, 14, 2, 12, 17, 22, 11, 10, 7, 13, 5, 29, 18, 8, 24, 27, 3, 25, 9, 1, 16, 21, 30, 19, 4, 15, 26, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    ReflectorRow({23, 6, 20, 15, 14, 2, 0, 17, 22, 11, 10, 0, 13, 5, 4, 18, 8, 24, 27, 3, 25, 9, 1, 16, 21, 30, 19, 0, 0, 26, 0},
                 {0, 0, 0, 0, 0, 0, 22, 0, 0, 0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 27, 11, 0, 0}),
    ReflectorRow({0, 0, 0, 0, 0, 0, 0, 0, 22, 11, 10, 0, 13, 0, 0, 18, 0, 24, 0, 0, 0, 9, 0, 16, 0, 30, 0, 0, 0, 26, 0},
                 {10, 29, 9, 3, 28, 21, 22, 16, 0, 0, 0, 13, 0, 1, 20, 0, 5, 0, 30, 26, 6, 0, 19, 0, 15, 0, 12, 27, 11, 0, 0}),
}};

inline constexpr ReflectorTable ReflectorTableDecipher = {{
    ReflectorRow({23, 6, 20, 28, 14, 2, 12, 17, 22, 11, 10, 7, 13, 5, 29, 24, 8, 16, 27, 3, 25, 9, 1, 18, 21, 30, 19, 4, 15, 26, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    ReflectorRow({23, 6, 20, 15, 14, 2, 0, 17, 22, 11, 10, 0, 13, 5, 4, 24, 8, 16, 27, 3, 25, 9, 1, 18, 21, 30, 19, 0, 0, 26, 0},
                 {0, 0, 0, 0, 0, 0, 22, 0, 0, 0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 27, 11, 0, 0}),
    ReflectorRow({0, 0, 0, 0, 0, 0, 0, 0, 22, 11, 10, 0, 13, 0, 0, 24, 0, 16, 0, 0, 0, 9, 0, 18, 0, 30, 0, 0, 0, 26, 0},
                 {10, 29, 9, 3, 28, 21, 22, 16, 0, 0, 0, 13, 0, 1, 20, 0, 5, 0, 30, 26, 6, 0, 19, 0, 15, 0, 12, 27, 11, 0, 0}),
}};
}  // namespace t406
