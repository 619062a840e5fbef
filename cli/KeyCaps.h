#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Modes.h"

namespace t406 {

/// The light-cyan caps by the digit they carry at upper left: entry d is the key index
/// of the cap marked d. In "10 numerals" these are the only live caps when ciphering.
inline constexpr std::array<int, 10> NumeralCaps = {20, 23, 18, 3, 12, 0, 17, 15, 1, 14};

/// Which keys are live: 4 enable rows of 31 bytes by key index, 1 where the key is live.
inline constexpr std::array<std::array<std::uint8_t, kKeys>, 4> KeyEnableTable = [] {
  std::array<std::array<std::uint8_t, kKeys>, 4> rows{};
  rows[0].fill(1);
  rows[1].fill(1);
  rows[1][kSpaceCodedAs] = 0;
  rows[2].fill(1);
  rows[2][kSpaceBar] = 0;
  for (const int key : NumeralCaps) rows[3][key] = 1;
  return rows;
}();

/// The enable row in force for a ciphering mode and a character mode.
int KeyEnableRow(int deCodeMode, int mode30_10);
/// Whether the key is live in that enable row.
inline bool IsKeyLive(int row, int key) { return KeyEnableTable[row][key] == 1; }

/// The cap's large lower-right legend (a space for the space bar).
char CapLetter(int key);
/// The cap's control name: "sbtn_" and its large legend, "sbtn_space" for the space bar.
std::string CapName(int key);

/// The key a typed character names, or -1: a large legend (Latin letters in either
/// case, the digits 2, 5, 7, 8, the space), or a lower-left Cyrillic letter in either
/// case. With numeralDigits every digit names the light-cyan cap that carries it.
int KeyNamedBy(char32_t ch, bool numeralDigits);

/// A letter-print tape as an operator reads the light-cyan caps: their letters become
/// the digits they carry at upper left, every other byte stays.
std::string DigitReading(std::string_view letterTape);

}  // namespace t406
