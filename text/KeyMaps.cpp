#include "KeyMaps.h"

#include <vector>

#include "KeyCaps.h"
#include "Modes.h"
#include "TextCodec.h"

namespace t406 {

namespace {

/// The characters a tooltip may name, in the order it names them: Latin capitals, then
/// Cyrillic capitals, then digits.
std::u32string NamingCharacters() {
  std::u32string characters;
  for (char32_t ch = U'A'; ch <= U'Z'; ++ch) characters += ch;
  for (char32_t ch = U'А'; ch <= U'Я'; ++ch) characters += ch;
  for (char32_t ch = U'0'; ch <= U'9'; ++ch) characters += ch;
  return characters;
}

std::string PlaceKeyOf(int key) {
  const std::uint16_t vk = CapOfKey(key).vk;
  switch (vk) {
    case 0x20:
      return "Space";
    // A sign alone reads as a slip of the pen: quoted and named.
    case 0xDB:
      return "“[” (left bracket)";
    case 0xBA:
      return "“;” (semicolon)";
    case 0xBC:
      return "“,” (comma)";
    case 0xBE:
      return "“.” (period)";
    default:
      return std::string(1, static_cast<char>(vk));
  }
}

std::string Listed(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
    text += words[i];
  }
  return text;
}

}  // namespace

int CapStruckByLetter(char32_t ch, int deCodeMode, int mode30_10) {
  return KeyNamedBy(ch, mode30_10 == k10Numerals && deCodeMode != kPlainText);
}

std::string PcKeyOfCap(int key, TKeyMap map, int deCodeMode, int mode30_10) {
  if (map == TKeyMap::ByPlace || key == kSpaceBar) return PlaceKeyOf(key);
  static const std::u32string characters = NamingCharacters();
  std::vector<std::string> words;
  for (const char32_t ch : characters) {
    if (CapStruckByLetter(ch, deCodeMode, mode30_10) == key) words.push_back(Utf32ToUtf8(std::u32string(1, ch)));
  }
  return Listed(words);
}

}  // namespace t406
