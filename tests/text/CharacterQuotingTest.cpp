/*
 * Checks how a single character is written into messages and how a text is flattened to one line.
 * A table pairs each character with its expected wording under the Dialog and the Terminal rule,
 * and one loop runs both rules over every row. Separate tests pin the width of the code and the
 * handling of line breaks.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "CharacterQuoting.h"

namespace t406 {
namespace {

struct QuoteCase {
  const char* name;
  char32_t ch;
  std::string_view dialog;
  std::string_view terminal;
};

// Apart from the style of quote mark, the rules part in three rows: the space is quoted only for
// Terminal, the ideograph and U+1F600 only for Dialog.
static constexpr std::array kQuoteCases = {
    QuoteCase{"punctuation", U',', "\",\" (U+002C)", "',' (U+002C)"},
    QuoteCase{"a Cyrillic letter", U'Ж', "\"Ж\" (U+0416)", "'Ж' (U+0416)"},
    QuoteCase{"the space: no glyph in a box, quoted on a line", U' ', "U+0020", "' ' (U+0020)"},
    QuoteCase{"a control character", 0x01, "U+0001", "U+0001"},
    QuoteCase{"a tab", U'\t', "U+0009", "U+0009"},
    QuoteCase{"a no-break space", 0xA0, "U+00A0", "U+00A0"},
    QuoteCase{"a bidirectional override", 0x202E, "U+202E", "U+202E"},
    QuoteCase{"a zero-width space", 0x200B, "U+200B", "U+200B"},
    QuoteCase{"the byte order mark", 0xFEFF, "U+FEFF", "U+FEFF"},
    QuoteCase{"a private-use character", 0xE000, "U+E000", "U+E000"},
    QuoteCase{"an ideograph: shown in a box, a code on a line", U'中', "\"中\" (U+4E2D)", "U+4E2D"},
    QuoteCase{"a character beyond the first plane", 0x1F600, "\"\U0001F600\" (U+1F600)", "U+1F600"},
};

TEST(CharacterQuotingTest, EachRuleQuotesWhatItsPlaceShows) {
  for (const QuoteCase& c : kQuoteCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuotedCharacter(c.ch, QuoteRule::Dialog), c.dialog);
    EXPECT_EQ(QuotedCharacter(c.ch, QuoteRule::Terminal), c.terminal);
  }
}

TEST(CharacterQuotingTest, CodesHaveAtLeastFourDigits) {
  EXPECT_EQ(CodePointName(0x41), "U+0041");
  EXPECT_EQ(CodePointName(0xFFFD), "U+FFFD");
  EXPECT_EQ(CodePointName(0x10FFFF), "U+10FFFF");
}

TEST(CharacterQuotingTest, LineBreaksBecomeSpaces) {
  // Each break character gives its own space, so "\r\n" leaves two.
  EXPECT_EQ(OneLine("a\nb\r\nc"), "a b  c");
  EXPECT_EQ(OneLine("plain"), "plain");
}

}  // namespace
}  // namespace t406
