#include "CharacterQuoting.h"

#include <array>
#include <cstdio>

#include "TextCodec.h"

namespace t406 {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Characters with no glyph of their own: the controls, the format characters (soft
// hyphen, bidirectional marks, joiners, the byte order mark, tags), surrogates and
// noncharacters; private use is tested apart.
constexpr std::array kInvisible = {
    Range{0x0000, 0x001F}, Range{0x007F, 0x009F}, Range{0x00AD, 0x00AD}, Range{0x0600, 0x0605},
    Range{0x061C, 0x061C}, Range{0x06DD, 0x06DD}, Range{0x070F, 0x070F}, Range{0x0890, 0x0891},
    Range{0x08E2, 0x08E2}, Range{0x180E, 0x180E}, Range{0x200B, 0x200F}, Range{0x202A, 0x202E},
    Range{0x2060, 0x2064}, Range{0x2066, 0x206F}, Range{0xD800, 0xDFFF}, Range{0xFDD0, 0xFDEF},
    Range{0xFEFF, 0xFEFF}, Range{0xFFF9, 0xFFFB}, Range{0x110BD, 0x110BD}, Range{0x110CD, 0x110CD},
    Range{0x13430, 0x1343F}, Range{0x1BCA0, 0x1BCA3}, Range{0x1D173, 0x1D17A}, Range{0xE0001, 0xE0001},
    Range{0xE0020, 0xE007F},
};

// The blanks: the white-space controls, and the space, line and paragraph separators.
constexpr std::array kBlanks = {
    Range{0x0009, 0x000D}, Range{0x0020, 0x0020}, Range{0x0085, 0x0085}, Range{0x00A0, 0x00A0},
    Range{0x1680, 0x1680}, Range{0x2000, 0x200A}, Range{0x2028, 0x2029}, Range{0x202F, 0x202F},
    Range{0x205F, 0x205F}, Range{0x3000, 0x3000},
};

template <std::size_t N>
bool In(const std::array<Range, N>& ranges, char32_t ch) {
  for (const Range& range : ranges) {
    if (ch >= range.first && ch <= range.last) return true;
  }
  return false;
}

bool IsPrivateOrNoncharacter(char32_t ch) {
  if ((ch & 0xFFFE) == 0xFFFE) return true;  // U+FFFE, U+FFFF in every plane
  return (ch >= 0xE000 && ch <= 0xF8FF) || ch >= 0xF0000;
}

/// Whether a terminal shows the character as it is, without acting on it or reordering
/// the line around it.
bool IsTerminalSafe(char32_t ch) { return ch == U' ' || (ch > 0x20 && ch < 0x7F) || (ch > 0xA0 && ch < 0x2000); }

}  // namespace

std::string CodePointName(char32_t ch) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
  return code;
}

bool IsVisibleCharacter(char32_t ch) {
  return ch <= 0x10FFFF && !In(kInvisible, ch) && !In(kBlanks, ch) && !IsPrivateOrNoncharacter(ch);
}

std::string QuotedCharacter(char32_t ch, QuoteRule rule) {
  const std::string code = CodePointName(ch);
  const bool shown = rule == QuoteRule::Dialog ? IsVisibleCharacter(ch) : IsTerminalSafe(ch);
  if (!shown) return code;
  const std::string mark = rule == QuoteRule::Dialog ? "\"" : "'";
  return mark + Utf32ToUtf8(std::u32string(1, ch)) + mark + " (" + code + ")";
}

std::string OneLine(std::string text) {
  for (char& ch : text) {
    if (ch == '\n' || ch == '\r') ch = ' ';
  }
  return text;
}

}  // namespace t406
