#include "ReelLetters.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "TextCodec.h"
#include "ReelAlphabet.h"

namespace t406 {

namespace {

// In code page 1251 the small letter of each capital in the reel alphabet lies 0x20 above it.
constexpr unsigned char kSmallLetterOffset = 0x20;

/// The reel alphabet as code points, capitals and small letters, decoded once, and each
/// capital as UTF-8.
struct ReelAlphabetText {
  std::u32string capitals;
  std::u32string smalls;
  std::array<std::string, Ciphers.size()> capitalsUtf8;
  // The letter each code point from the lowest of them names, or -1.
  char32_t lowest = 0;
  std::vector<int> indexOf;

  ReelAlphabetText() {
    std::string capitalBytes(Ciphers.begin(), Ciphers.end());
    std::string smallBytes = capitalBytes;
    for (char& ch : smallBytes) ch = static_cast<char>(static_cast<unsigned char>(ch) + kSmallLetterOffset);
    capitals = Utf8ToUtf32(Cp1251ToUtf8(capitalBytes)).text;
    smalls = Utf8ToUtf32(Cp1251ToUtf8(smallBytes)).text;
    for (std::size_t i = 0; i < capitalsUtf8.size() && i < capitals.size(); ++i) {
      capitalsUtf8[i] = Utf32ToUtf8(std::u32string_view(capitals).substr(i, 1));
    }
    const std::u32string all = capitals + smalls;
    if (all.empty()) return;
    lowest = *std::min_element(all.begin(), all.end());
    indexOf.assign(*std::max_element(all.begin(), all.end()) - lowest + 1, -1);
    // The first letter that a code point matches, capitals before small letters at each.
    for (std::size_t i = capitals.size(); i-- > 0;) {
      if (i < smalls.size()) indexOf[smalls[i] - lowest] = static_cast<int>(i);
      indexOf[capitals[i] - lowest] = static_cast<int>(i);
    }
  }
};

const ReelAlphabetText& Alphabet() {
  static const ReelAlphabetText alphabet;
  return alphabet;
}

}  // namespace

int ReelLetterIndex(char32_t ch) {
  const ReelAlphabetText& alphabet = Alphabet();
  if (ch < alphabet.lowest || ch - alphabet.lowest >= alphabet.indexOf.size()) return -1;
  return alphabet.indexOf[ch - alphabet.lowest];
}

std::string ReelLettersUtf8(int from, int to) {
  std::string letters;
  const auto& capitals = Alphabet().capitalsUtf8;
  for (int i = std::max(from, 0); i <= to && i < static_cast<int>(capitals.size()); ++i) letters += capitals[i];
  return letters;
}

}  // namespace t406
