#pragma once

#include <array>

namespace t406 {

/// The reel alphabet "Ciphers" as its code-page-1251 bytes: the letters 0xC0..0xDF in
/// order without Й, Ъ and Э, then Й. Letter i names position i, shift value i and,
/// below 10, reel type i and wiring maze type i.
inline constexpr std::array<unsigned char, 30> Ciphers = [] {
  std::array<unsigned char, 30> letters{};
  int n = 0;
  for (int code = 0xC0; code <= 0xDF; ++code) {
    if (code != 0xC9 && code != 0xDA && code != 0xDD) letters[n++] = static_cast<unsigned char>(code);
  }
  letters[n] = 0xC9;
  return letters;
}();

}  // namespace t406
