/*
 * Checks the printer by feeding it key indices or machine results and comparing the tape text, the
 * two counters and the figure shift that come out. Keys() turns readable letters into indices, and
 * PrintAll() sends them through PrintResult() while it checks each reported outcome against the
 * printer's own state. A table of cases covers the pairs of mode and text. The remaining tests run
 * short sequences in which state left by one call, such as the shift or a half-filled group,
 * matters to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Modes.h"
#include "PrintTables.h"
#include "Printer.h"

namespace t406 {
namespace {

/// The key indices of keys named by their print letters; '_' is the space bar, '*' a
/// result of -1.
std::vector<std::int16_t> Keys(std::string_view letters) {
  // Indices are looked up in the printer's own letter table, so '2' stands for the key with index
  // 29, not for the number 2.
  std::vector<std::int16_t> keys;
  const std::string_view table(LetterPrintTable.data());
  for (const char ch : letters) {
    if (ch == '*') {
      keys.push_back(-1);
    } else {
      // The space bar is stored in the table as a plain blank, so '_' must be swapped before the
      // search.
      keys.push_back(static_cast<std::int16_t>(table.find(ch == '_' ? ' ' : ch)));
    }
  }
  return keys;
}

// GoogleTest builds a new fixture for each TEST_F, so every test starts with a fresh printer;
// within one test the state carries over from call to call.
class PrinterTest : public ::testing::Test {
 protected:
  /// Prints every value in the modes, checking that what each call reports appended
  /// adds up to the tape and that its counters are the printer's.
  void PrintAll(const std::vector<std::int16_t>& values, int deCode, int printing, int groups) {
    // Starting from the present tape lets a test call this several times in a row, with different
    // modes, on one printer.
    std::string appended = printer.Tape();
    for (const std::int16_t v : values) {
      const PrintOutcome outcome = printer.PrintResult(v, deCode, printing, groups);
      appended.append(outcome.Appended());
      // A failed ASSERT here leaves only this helper; the calling test goes on to its own checks.
      ASSERT_EQ(outcome.letterCount, printer.GetLetterCount());
      ASSERT_EQ(outcome.groupCount, printer.GetGroupCount());
    }
    ASSERT_EQ(appended, printer.Tape());
  }

  TPrinter printer;
};

// Rows fill these fields by position, so a new field or another order means changing every row.
struct PrintCase {
  const char* name;
  int deCode;
  int printing;
  int groups;
  const char* keys;  ///< results (or plain keys) by print letter
  std::string_view tape;
  // Counter texts have fixed widths, three digits for groups and one for letters: 11 counted
  // letters make two groups of five and one over, "002" and "1".
  const char* groupText;
  const char* letterText;
};

// Results that the machine hands over in the worked examples, and what they print.
static constexpr std::array kPrintCases = {
    PrintCase{"encipher letters grouped", kEncipher, kLetters, kGroupsOn, "JNKZXE8L5UA", "JNKZX E8L5U A", "002", "1"},
    PrintCase{"encipher letters ungrouped", kEncipher, kLetters, kGroupsOff, "JNKZXE8L5UA", "JNKZXE8L5UA", "002", "1"},
    PrintCase{"decipher spaces result 29", kDecipher, kLetters, kGroupsOn, "HELLO2WORLD", "HELLO WORLD", "002", "1"},
    PrintCase{"encipher shift keys as letters", kEncipher, kLetters, kGroupsOn, "ECXKFD8ZRF", "ECXKF D8ZRF ", "002", "0"},
    PrintCase{"decipher letters keeps shift keys", kDecipher, kLetters, kGroupsOn, "ROOM27WE5A", "ROOM 7WE5A", "002", "0"},
    PrintCase{"decipher mixed consumes shifts", kDecipher, kMixed, kGroupsOn, "ROOM27WE5A", "ROOM 12A", "001", "3"},
    PrintCase{"decipher numbers", kDecipher, kNumbers, kGroupsOn, "ROOM27WE5A", "\x33\x38\x38\x2E\x20\x31\x32\xC4", "001", "3"},
    PrintCase{"numerals encipher numbers", kEncipher, kNumbers, kGroupsOn, "HAHANIFZIG",
              "\x2B\xC4\x2B\xC4\x2C\x20\x37\xD8\x35\x37\x8E\x20", "002", "0"},
    PrintCase{"numerals encipher letters", kEncipher, kLetters, kGroupsOn, "HAHANIFZIG", "HAHAN IFZIG ", "002", "0"},
    PrintCase{"numerals decipher numbers", kDecipher, kNumbers, kGroupsOn, "FAUZGHNEQI",
              "\xD8\xC4\x36\x35\x8E\x2B\x2C\x32\x30\x37", "002", "0"},
    PrintCase{"no contact prints star and counts", kEncipher, kLetters, kGroupsOn, "*75", "*75", "000", "3"},
    PrintCase{"encipher mixed prints letters", kEncipher, kMixed, kGroupsOff, "A7W5B", "A7W5B", "001", "0"},
    PrintCase{"encipher numbers shift keys print", kEncipher, kNumbers, kGroupsOff, "75", "==", "000", "2"},
    PrintCase{"plain mixed counts nothing", kPlainText, kMixed, kGroupsOn, "AB7WE5C_D", "AB12C D", "000", "0"},
    PrintCase{"plain numbers", kPlainText, kNumbers, kGroupsOn, "2_75", "* ", "000", "0"},
    PrintCase{"plain letters", kPlainText, kLetters, kGroupsOn, "FADULT5PBRKVZJGHCNE7QWXIOSM8Y2_",
              "FADULT5PBRKVZJGHCNE7QWXIOSM8Y2 ", "000", "0"},
    PrintCase{"decipher mixed 29 stays a space", kDecipher, kMixed, kGroupsOff, "7W2W", "1 1", "000", "3"},
    PrintCase{"decipher numbers star for no contact", kDecipher, kNumbers, kGroupsOff, "*Q", "*0", "000", "2"},
};

// Letters count in fives whether or not grouping puts blanks on the tape. In "decipher mixed
// consumes shifts", R, O, O, M and the space fill group 1, the 7 and 5 neither print nor count,
// and W, E and A leave the letter counter at 3.
TEST_F(PrinterTest, PrintsTheWorkedExamples) {
  for (const PrintCase& c : kPrintCases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so without a new printer the tape, counters and figure shift of
    // one case would run into the next.
    printer = TPrinter{};
    PrintAll(Keys(c.keys), c.deCode, c.printing, c.groups);
    EXPECT_EQ(printer.Tape(), c.tape);
    EXPECT_EQ(printer.GroupCountText(), c.groupText);
    EXPECT_EQ(printer.LetterCountText(), c.letterText);
  }
}

// Modes change between steps on one printer. The plain steps and the consumed shift key 6 do not
// count, so the fifth enciphered W is the one that completes a group and reports "W " with its
// blank.
TEST_F(PrinterTest, EachPrintReportsWhatItAppended) {
  struct Step {
    std::int16_t v;
    int deCode;
    int printing;
    std::string_view appended;
  };
  static constexpr std::array kSteps = {
      Step{19, kPlainText, kMixed, ""},  Step{21, kPlainText, kMixed, "1"}, Step{6, kDecipher, kMixed, ""},
      Step{21, kEncipher, kLetters, "W"}, Step{21, kEncipher, kLetters, "W"}, Step{21, kEncipher, kLetters, "W"},
      Step{21, kEncipher, kLetters, "W"}, Step{21, kEncipher, kLetters, "W "}, Step{29, kDecipher, kNumbers, " "},
  };
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.v);
    EXPECT_EQ(printer.PrintResult(step.v, step.deCode, step.printing, kGroupsOn).Appended(), step.appended);
  }
  EXPECT_EQ(printer.Tape(), "1WWWWW  ");
}

// The plain 7 turns the shift on without printing. Enciphering prints W7W5 as letters, and its 5
// does not turn the shift off, so the next deciphered W prints as 1 in mixed mode and as W in
// letters mode.
TEST_F(PrinterTest, FigureShiftOutlivesModeChangesAndEncipherIgnoresIt) {
  PrintAll(Keys("7"), kPlainText, kMixed, kGroupsOn);
  ASSERT_TRUE(printer.GetFigureShift());
  PrintAll(Keys("W7W5"), kEncipher, kMixed, kGroupsOff);
  EXPECT_TRUE(printer.GetFigureShift());
  PrintAll(Keys("W"), kDecipher, kMixed, kGroupsOff);
  PrintAll(Keys("W"), kDecipher, kLetters, kGroupsOff);
  EXPECT_EQ(printer.Tape(), "W7W51W");
  EXPECT_TRUE(printer.GetFigureShift());
}

// The same key that sets the shift in mixed mode is swallowed here: nothing printed, nothing
// counted, no shift set.
TEST_F(PrinterTest, ShiftKeysInNumbersLeaveFigureShiftAlone) {
  PrintAll(Keys("7"), kDecipher, kNumbers, kGroupsOff);
  EXPECT_FALSE(printer.GetFigureShift());
  EXPECT_EQ(printer.GetLetterCount(), 0);
  EXPECT_EQ(printer.Tape(), "");
}

TEST_F(PrinterTest, GroupCounterWrapsAtTheThousandthGroup) {
  const std::vector<std::int16_t> one = Keys("A");
  // 4999 letters are 999 full groups and 4 letters. Deciphering adds no group blanks, and one more
  // letter makes group 1000, which shows as 000.
  for (int i = 0; i < 4999; ++i) printer.PrintResult(one[0], kDecipher, kLetters, kGroupsOn);
  EXPECT_EQ(printer.GroupCountText(), "999");
  EXPECT_EQ(printer.LetterCountText(), "4");
  const PrintOutcome last = printer.PrintResult(one[0], kEncipher, kLetters, kGroupsOn);
  // The group blank is still appended when the counter wraps to zero.
  EXPECT_EQ(last.Appended(), "A ");
  EXPECT_EQ(last.groupCount, 0);
  EXPECT_EQ(printer.GroupCountText(), "000");
  EXPECT_EQ(printer.LetterCountText(), "0");
}

// Counters, tape and figure shift are separate state: resetting the first must leave the other
// two, and clearing the tape must not stop later output from being reported.
TEST_F(PrinterTest, ResetCountersKeepsTapeAndFigureShift) {
  PrintAll(Keys("7"), kPlainText, kMixed, kGroupsOn);
  PrintAll(Keys("ABCDEFG"), kEncipher, kLetters, kGroupsOn);
  ASSERT_EQ(printer.GroupCountText(), "001");
  printer.ResetCounters();
  EXPECT_EQ(printer.GroupCountText(), "000");
  EXPECT_EQ(printer.LetterCountText(), "0");
  EXPECT_EQ(printer.Tape(), "ABCDE FG");
  EXPECT_TRUE(printer.GetFigureShift());
  printer.ClearTape();
  EXPECT_EQ(printer.Tape(), "");
  EXPECT_EQ(printer.PrintResult(1, kPlainText, kLetters, kGroupsOn).Appended(), "A");
}

// Undo: back at a mark, the printer goes on as one that never printed past it.
TEST_F(PrinterTest, ReturnToMarkIsAsIfNothingFollowed) {
  // The second printer gets the same input up to the mark and nothing of what is later undone, so
  // it serves as the expected state.
  TPrinter untouched;
  for (TPrinter* p : {&printer, &untouched}) {
    for (const std::int16_t v : Keys("7AB")) p->PrintResult(v, kDecipher, kMixed, kGroupsOn);
  }
  const PrinterMark mark = printer.Mark();
  ASSERT_TRUE(mark.figureShift);
  // The 5 turns the figure shift off, and the letters after it move both the counters and the
  // tape, so each part of the mark has something to restore.
  PrintAll(Keys("5CDEFGH"), kDecipher, kMixed, kGroupsOn);
  PrintAll(Keys("KLMNO"), kEncipher, kLetters, kGroupsOn);
  printer.ReturnTo(mark);
  EXPECT_EQ(printer.Mark(), untouched.Mark());
  EXPECT_EQ(printer.Tape(), untouched.Tape());
  for (TPrinter* p : {&printer, &untouched}) {
    // Two letters were counted before the mark, so the group blank must fall after E. A letter
    // count that was not restored would put it elsewhere.
    for (const std::int16_t v : Keys("CDEFG")) p->PrintResult(v, kEncipher, kLetters, kGroupsOn);
  }
  EXPECT_EQ(printer.Tape(), untouched.Tape());
  EXPECT_EQ(printer.GroupCountText(), untouched.GroupCountText());
  EXPECT_EQ(printer.LetterCountText(), untouched.LetterCountText());

  // Taking the tape hands over its text and leaves it empty; restoring puts that text back.
  const std::string tape = printer.Tape();
  EXPECT_EQ(printer.TakeTape(), tape);
  EXPECT_EQ(printer.Tape(), "");
  printer.RestoreTape(tape);
  EXPECT_EQ(printer.Tape(), tape);
}

TEST_F(PrinterTest, ValuesThatNameNoKeyPrintAStar) {
  // Values lie on both sides of the key range, up to the largest 16-bit number, so a bounds check
  // on one side only would fail.
  static constexpr std::array<std::int16_t, 4> kValues = {-1, -30000, 31, 32767};
  for (const std::int16_t v : kValues) {
    SCOPED_TRACE(v);
    EXPECT_EQ(printer.PrintResult(v, kPlainText, kMixed, kGroupsOn).Appended(), "*");
  }
}

}  // namespace
}  // namespace t406
