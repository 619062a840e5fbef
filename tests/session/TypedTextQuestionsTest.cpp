/*
 * Checks the wording shown to the operator when a typed text has characters without a cap, dead
 * keys or broken UTF-8. The faults come from ReadTypedText of a real session rather than being
 * made up, so the counts, lines and columns are tested along with the sentences.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "SessionProbe.h"
#include "TypedTextQuestions.h"

namespace t406::test {
namespace {

// Both questions end with this text, so the cases hold just the part that differs.
constexpr std::string_view kSkip = "\n\nSkip them all and type the rest, or cancel and type nothing?";

struct QuestionCase {
  const char* name;
  TMachineModes modes;
  std::string_view text;
  std::string_view noCap;  ///< the question about characters that name no cap, or empty
  std::string_view dead;   ///< the question about dead keys, or empty
};

// The words the window's and the page's boxes ask, read from the session's own reading.
TEST(TypedTextQuestionsTest, TheBoxesNameTheFirstFaultAndHowManyThereAre) {
  static const std::array kCases = {
      QuestionCase{"one character with no cap", WindowModes(kEncipher), "AB\n C;D",
                   "1 character of the text names no key cap; the first is \";\" (U+003B) at line 2, column 3.", ""},
      QuestionCase{"several, the first a control character", WindowModes(kEncipher), "A\x01 B#C",
                   "2 characters of the text name no key cap; the first is U+0001 at line 1, column 2.", ""},
      QuestionCase{"a dead key", WindowModes(kEncipher), "HELLO 2",
                   "", "1 key of the text is dead in \"Encipher\" with \"30 letters\"; the first is the cap 2 (Й), "
                       "typed as \"2\" (U+0032) at line 1, column 7."},
      QuestionCase{"dead keys in 10 numerals", {kDecipher, k10Numerals, kRus, kLetters, kGroupsOn}, "QIBBE",
                   "", "2 keys of the text are dead in \"Decipher\" with \"10 numerals\"; the first is the cap B (И), "
                       "typed as \"B\" (U+0042) at line 1, column 3."},
  };
  for (const QuestionCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const TSession session(c.modes);
    const KeyList list = session.ReadTypedText(c.text);
    // Checked both ways, so a fault that the case does not expect fails as well as a missing one.
    ASSERT_EQ(list.skippedNoCap.count > 0, !c.noCap.empty());
    ASSERT_EQ(list.skippedDead.count > 0, !c.dead.empty());
    if (!c.noCap.empty()) {
      EXPECT_EQ(NoCapQuestion(list.skippedNoCap), std::string(c.noCap) + std::string(kSkip));
    }
    if (!c.dead.empty()) {
      EXPECT_EQ(DeadKeyQuestion(list.skippedDead, session.Modes()), std::string(c.dead) + std::string(kSkip));
    }
  }
}

// 0xC3 opens a two-byte character, but the text ends there, so the fault is at byte 3, counted
// from 1.
TEST(TypedTextQuestionsTest, AFaultyTextNamesItsSourceAndByte) {
  const KeyList list = TSession(WindowModes(kEncipher)).ReadTypedText("AB\xC3");
  ASSERT_TRUE(list.fault.has_value());
  EXPECT_EQ(NotUtf8Message(*list.fault, "The text"), "The text is not UTF-8 text (byte 3); nothing was typed.");
  // The special, printing and group modes are passed in but left out of the name.
  EXPECT_EQ(LiveKeyModes({kPlainText, k30Letters, kRus, kLetters, kGroupsOn}), "\"Plain text\" with \"30 letters\"");
}

}  // namespace
}  // namespace t406::test
