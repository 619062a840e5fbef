/*
 * Holds the fixed table of caps and hands it out whole or by control name. The table is built at
 * compile time, where a check of its key indexes stops the build if one is missing, repeated or
 * out of range. Nothing changes it at run time, so the references and pointers given out stay
 * valid.
 */
#include "KeyCapTable.h"

#include <algorithm>

namespace t406 {
namespace {

using CF = CapFace;
using UL = UpperLegend;

// Entries follow the rows (11, 10, 9 and 1 caps), so a position in the array is not a key index:
// the first entry has tag 29. The name does not give the PC key either: sbtn_Z has code 0x59 and
// sbtn_Y 0x5A. Fields left off the end take the struct's defaults; only sbtn_2 spells out
// enabledInLayout, as false.
constexpr std::array<TKeyCap, 31> kKeyCaps{{
    {"sbtn_2", 29, 0, 0, 0x51, "", "", "Й", "", "2", CF::White, UL::Quarters, false, false},
    {"sbtn_W", 21, 0, 1, 0x57, ":", "1", "Ц", "", "W", CF::White},
    {"sbtn_E", 18, 0, 2, 0x45, "2", "2", "У", "", "E", CF::LightCyan},
    {"sbtn_R", 9, 0, 3, 0x52, "№", "3", "К", "", "R", CF::White, UL::SlantedN},
    {"sbtn_T", 5, 0, 4, 0x54, ",", "4", "Е", "", "T", CF::White},
    {"sbtn_Z", 12, 0, 5, 0x59, "4", "5", "Н", "", "Z", CF::LightCyan},
    {"sbtn_U", 3, 0, 6, 0x55, "3", "6", "Г", "", "U", CF::LightCyan},
    {"sbtn_I", 23, 0, 7, 0x49, "1", "7", "Ш", "", "I", CF::LightCyan},
    {"sbtn_O", 24, 0, 8, 0x4F, "=", "8", "Щ", "", "O", CF::White},
    {"sbtn_P", 7, 0, 9, 0x50, "+", "9", "З", "", "P", CF::White},
    {"sbtn_Q", 20, 0, 10, 0xDB, "0", "0", "Х", "", "Q", CF::LightCyan},
    {"sbtn_7", 19, 1, 0, 0x41, "1...", "", "Ф", "A", "7", CF::White, UL::Spanning, true},
    {"sbtn_S", 25, 1, 1, 0x53, "Ф", "Š", "Ы", "", "S", CF::White},
    {"sbtn_D", 2, 1, 2, 0x44, "-", "Č", "В", "", "D", CF::White},
    {"sbtn_F", 0, 1, 3, 0x46, "5", "Ř", "А", "", "F", CF::LightCyan},
    {"sbtn_G", 14, 1, 4, 0x47, "9", "Ž", "П", "", "G", CF::LightCyan},
    {"sbtn_H", 15, 1, 5, 0x48, "7", "+", "Р", "", "H", CF::LightCyan},
    {"sbtn_J", 13, 1, 6, 0x4A, "°", "Ü", "О", "", "J", CF::White},
    {"sbtn_K", 10, 1, 7, 0x4B, "%", "Ö", "Л", "", "K", CF::White},
    {"sbtn_L", 4, 1, 8, 0x4C, "Ж", "Ě", "Д", "", "L", CF::White},
    {"sbtn_5", 6, 1, 9, 0xBA, "A...", "", "Ж", "", "5", CF::White, UL::Spanning, true},
    {"sbtn_Y", 28, 2, 0, 0x5A, ";", "-", "Я", "", "Y", CF::White},
    {"sbtn_X", 22, 2, 1, 0x58, "\"", "/", "Ч", "", "X", CF::White},
    {"sbtn_C", 16, 2, 2, 0x43, "Ъ", ":", "С", "", "C", CF::White},
    {"sbtn_V", 11, 2, 3, 0x56, ".", "=", "М", "", "V", CF::White},
    {"sbtn_B", 8, 2, 4, 0x42, "Й", "\"", "И", "", "B", CF::White},
    {"sbtn_N", 17, 2, 5, 0x4E, "6", ",", "Т", "", "N", CF::LightCyan},
    {"sbtn_M", 26, 2, 6, 0x4D, "/", ".", "Ь", "", "M", CF::White},
    {"sbtn_A", 1, 2, 7, 0xBC, "8", "Ä", "Б", "7", "A", CF::LightCyan},
    {"sbtn_8", 27, 2, 8, 0xBE, "Э", "%", "Ю", "", "8", CF::White},
    {"sbtn_space", 30, 3, 0, 0x20, "", "", "", "", "", CF::SpaceBar},
}};

constexpr bool EachKeyIndexOnce() {
  std::array<int, 31> seen{};
  for (const TKeyCap& cap : kKeyCaps) {
    // The range test must come first, because tag then indexes seen. With 31 entries, all within
    // 0..30 and none repeated, no index can be missing.
    if (cap.tag < 0 || cap.tag > 30 || seen[cap.tag]++ != 0) return false;
  }
  return true;
}
static_assert(EachKeyIndexOnce(), "every key index 0..30 belongs to exactly one cap");

}  // namespace

const std::array<TKeyCap, 31>& KeyCaps() { return kKeyCaps; }

const TKeyCap* FindCapByName(std::string_view name) {
  // The whole name must match, case included.
  const auto it =
      std::find_if(kKeyCaps.begin(), kKeyCaps.end(), [name](const TKeyCap& cap) { return cap.name == name; });
  return it == kKeyCaps.end() ? nullptr : &*it;
}

}  // namespace t406
