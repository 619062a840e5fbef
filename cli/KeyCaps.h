#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "KeyEnableTable.h"
#include "Modes.h"

namespace t406 {

/// The light-cyan caps by the digit they carry at upper left: entry d is the key index
/// of the cap marked d. In "10 numerals" these are the only live caps when ciphering.
inline constexpr std::array<int, 10> NumeralCaps = {20, 23, 18, 3, 12, 0, 17, 15, 1, 14};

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
