#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "KeyEnableTable.h"
#include "Modes.h"

namespace t406 {

/// The colour of a cap's square face.
enum class CapFace : std::uint8_t { White, LightCyan, SpaceBar };

/// How a cap's upper legends are laid out.
enum class UpperLegend : std::uint8_t {
  Quarters,  ///< one legend in each upper quarter
  Spanning,  ///< one black legend across the whole top (the two shift keys)
  SlantedN,  ///< the number sign, drawn as a slanted N, in the upper left quarter
};

/// One key cap of the keyboard: its name, key index, the PC key that strikes it and the
/// legends of its picture (UTF-8, empty where the cap has none). Where it stands on the
/// page is the window's business.
struct TKeyCap {
  std::string_view name;  ///< the control name, sbtn_...
  int tag;                ///< the key index 0..30
  std::uint16_t vk;       ///< the virtual-key code of its PC key
  std::string_view upperLeft;
  std::string_view upperRight;
  std::string_view lowerLeft;
  std::string_view lowerRightSmall;  ///< the small character before the large one
  std::string_view lowerRight;
  CapFace face;
  UpperLegend upper = UpperLegend::Quarters;
  bool blackLegends = false;    ///< all legends black instead of blue and red
  bool enabledInLayout = true;  ///< EnablePress as the stored layout gives it
};

namespace capfacts {

using CF = CapFace;
using UL = UpperLegend;

/// The 31 caps, row by row from the top left; the space bar last.
inline constexpr std::array<TKeyCap, kKeys> kKeyCaps{{
    {"sbtn_2", 29, 0x51, "", "", "Й", "", "2", CF::White, UL::Quarters, false, false},
    {"sbtn_W", 21, 0x57, ":", "1", "Ц", "", "W", CF::White},
    {"sbtn_E", 18, 0x45, "2", "2", "У", "", "E", CF::LightCyan},
    {"sbtn_R", 9, 0x52, "№", "3", "К", "", "R", CF::White, UL::SlantedN},
    {"sbtn_T", 5, 0x54, ",", "4", "Е", "", "T", CF::White},
    {"sbtn_Z", 12, 0x59, "4", "5", "Н", "", "Z", CF::LightCyan},
    {"sbtn_U", 3, 0x55, "3", "6", "Г", "", "U", CF::LightCyan},
    {"sbtn_I", 23, 0x49, "1", "7", "Ш", "", "I", CF::LightCyan},
    {"sbtn_O", 24, 0x4F, "=", "8", "Щ", "", "O", CF::White},
    {"sbtn_P", 7, 0x50, "+", "9", "З", "", "P", CF::White},
    {"sbtn_Q", 20, 0xDB, "0", "0", "Х", "", "Q", CF::LightCyan},
    {"sbtn_7", 19, 0x41, "1...", "", "Ф", "A", "7", CF::White, UL::Spanning, true},
    {"sbtn_S", 25, 0x53, "Ф", "Š", "Ы", "", "S", CF::White},
    {"sbtn_D", 2, 0x44, "-", "Č", "В", "", "D", CF::White},
    {"sbtn_F", 0, 0x46, "5", "Ř", "А", "", "F", CF::LightCyan},
    {"sbtn_G", 14, 0x47, "9", "Ž", "П", "", "G", CF::LightCyan},
    {"sbtn_H", 15, 0x48, "7", "+", "Р", "", "H", CF::LightCyan},
    {"sbtn_J", 13, 0x4A, "°", "Ü", "О", "", "J", CF::White},
    {"sbtn_K", 10, 0x4B, "%", "Ö", "Л", "", "K", CF::White},
    {"sbtn_L", 4, 0x4C, "Ж", "Ě", "Д", "", "L", CF::White},
    {"sbtn_5", 6, 0xBA, "A...", "", "Ж", "", "5", CF::White, UL::Spanning, true},
    {"sbtn_Y", 28, 0x5A, ";", "-", "Я", "", "Y", CF::White},
    {"sbtn_X", 22, 0x58, "\"", "/", "Ч", "", "X", CF::White},
    {"sbtn_C", 16, 0x43, "Ъ", ":", "С", "", "C", CF::White},
    {"sbtn_V", 11, 0x56, ".", "=", "М", "", "V", CF::White},
    {"sbtn_B", 8, 0x42, "Й", "\"", "И", "", "B", CF::White},
    {"sbtn_N", 17, 0x4E, "6", ",", "Т", "", "N", CF::LightCyan},
    {"sbtn_M", 26, 0x4D, "/", ".", "Ь", "", "M", CF::White},
    {"sbtn_A", 1, 0xBC, "8", "Ä", "Б", "7", "A", CF::LightCyan},
    {"sbtn_8", 27, 0xBE, "Э", "%", "Ю", "", "8", CF::White},
    {"sbtn_space", kSpaceBar, 0x20, "", "", "", "", "", CF::SpaceBar},
}};

/// The cap of each key index.
inline constexpr std::array<const TKeyCap*, kKeys> kCapOfKey = [] {
  std::array<const TKeyCap*, kKeys> caps{};
  for (const TKeyCap& cap : kKeyCaps) caps[cap.tag] = &cap;
  return caps;
}();

/// The light-cyan caps carry their digit as the upper left legend.
constexpr bool CarriesDigit(const TKeyCap& cap) { return cap.face == CapFace::LightCyan; }

constexpr bool EachKeyIndexOnce() {
  std::array<int, kKeys> seen{};
  for (const TKeyCap& cap : kKeyCaps) {
    if (cap.tag < 0 || cap.tag >= kKeys || seen[cap.tag]++ != 0) return false;
  }
  return true;
}
static_assert(EachKeyIndexOnce(), "every key index 0..30 belongs to exactly one cap");

/// The light-cyan caps are exactly the live caps of the "10 numerals" enable row, and each
/// carries one digit, every digit once.
constexpr bool LightCyanCapsAreTheNumerals() {
  std::array<int, 10> digits{};
  for (const TKeyCap& cap : kKeyCaps) {
    if (CarriesDigit(cap) != (KeyEnableTable[kNumeralsEnableRow][cap.tag] == 1)) return false;
    if (!CarriesDigit(cap)) continue;
    if (cap.upperLeft.size() != 1 || cap.upperLeft[0] < '0' || cap.upperLeft[0] > '9') return false;
    if (digits[cap.upperLeft[0] - '0']++ != 0) return false;
  }
  return true;
}
static_assert(LightCyanCapsAreTheNumerals(), "the light-cyan caps are the ten live caps of 10 numerals");

}  // namespace capfacts

/// The 31 caps, row by row from the top left.
constexpr const std::array<TKeyCap, kKeys>& KeyCaps() { return capfacts::kKeyCaps; }

/// The cap of key index 0..30.
constexpr const TKeyCap& CapOfKey(int key) { return *capfacts::kCapOfKey[key]; }

/// The light-cyan caps by the digit they carry at upper left: entry d is the key index
/// of the cap marked d. In "10 numerals" these are the only live caps when ciphering.
inline constexpr std::array<int, 10> NumeralCaps = [] {
  std::array<int, 10> keys{};
  for (const TKeyCap& cap : capfacts::kKeyCaps) {
    if (capfacts::CarriesDigit(cap)) keys[cap.upperLeft[0] - '0'] = cap.tag;
  }
  return keys;
}();

/// The digit a cap carries at upper left, or -1 for a cap that is not light cyan.
constexpr int CapDigit(int key) {
  const TKeyCap& cap = CapOfKey(key);
  return capfacts::CarriesDigit(cap) ? cap.upperLeft[0] - '0' : -1;
}

/// The cap with that control name, or null.
const TKeyCap* FindCapByName(std::string_view name);
/// The cap that a virtual-key code strikes, or null.
const TKeyCap* FindCapByVirtualKey(std::uint16_t vk);

/// The cap's large lower-right legend (a space for the space bar).
char CapLetter(int key);
/// The cap's control name: "sbtn_" and its large legend, "sbtn_space" for the space bar.
std::string CapName(int key);

/// The cap as a user knows it, by its legends: "the cap 2 (Й)", "the space bar".
std::string CapWords(int key);

/// The key a typed character names, or -1: a large legend (Latin letters in either
/// case, the digits 2, 5, 7, 8, the space), or a lower-left Cyrillic letter in either
/// case. With numeralDigits every digit names the light-cyan cap that carries it.
int KeyNamedBy(char32_t ch, bool numeralDigits);

/// A letter-print tape as an operator reads the light-cyan caps: their letters become
/// the digits they carry at upper left, every other byte stays.
std::string DigitReading(std::string_view letterTape);

}  // namespace t406
