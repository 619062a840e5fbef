/*
 * Runs the command-line tool on bad input and checks how it refuses. Each row of kErrors gives the
 * options, the keys, the standard input and a piece of the expected message; Args turns the first
 * two into an argument list, RunTool runs the tool, and the single test compares exit code, output
 * and error text. A new kind of bad input needs just a new row, as the loop holds no special
 * cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "CliCase.h"
#include "ToolRunner.h"

namespace t406::test {
namespace {

// One run of the tool and the complaint it must give. The fields are plain character pointers so
// that the whole table can be a compile-time constant.
struct ErrorCase {
  const char* name;
  // Split at white space by Args, so a value that contains a blank or a line break cannot stand
  // here; it goes at the front of keys instead.
  const char* options;
  // Args splits this at '|', so "X|A" becomes the two arguments X and A. An empty string is not
  // the same as null: it still passes one argument, an empty one.
  const char* keys;   ///< null: none, the keys come from standard input
  // Never null in the table; rows that give their keys as arguments leave it empty.
  const char* input;  ///< standard input
  // Compared as a part of the error text, so a row may quote just the telling words. A row that
  // ends in a line break also pins the end of the line: after "not enc" or "names no key cap" no
  // further hint may follow.
  const char* message;  ///< what the one line of standard error must say
};

// The array takes its length from the rows, which is why each one spells out ErrorCase. Positions
// in the messages count characters from 1, with blanks and line breaks included: in "AB\nC_" the
// underscore is number 5. Faults of encoding are counted in bytes instead, so "AB\xFF" fails at
// byte 3. Where a control character follows in a value, the message must show it as U+ and its
// number. The literal "\xC2\x9B" "31m" is in two pieces because a hex escape would otherwise take
// in the digits after it.
static constexpr std::array kErrors = {
    ErrorCase{"unknown option", "--bogus", "A", "", "unknown option '--bogus' (see t406-cli --help)"},
    ErrorCase{"misspelt option", "--mdoe decipher", "A", "",
              "unknown option '--mdoe'; did you mean '--mode'? (see t406-cli --help)"},
    ErrorCase{"option with a letter left out", "--skipdead", "A", "", "did you mean '--skip-dead'?"},
    ErrorCase{"option begun", "--tr", "A", "", "did you mean '--trace'?"},
    ErrorCase{"misspelt option with its value", "--jsno=1", "A", "", "unknown option '--jsno=1'; did you mean '--json'?"},
    ErrorCase{"unknown short option", "-x", "A", "", "unknown option '-x' (see t406-cli --help)"},
    ErrorCase{"unknown mode", "--mode cipher", "A", "", "--mode: must be one of plain, decipher, encipher, not cipher"},
    ErrorCase{"unknown character mode", "--chars digits", "A", "", "--chars: must be one of letters, numerals, not digits"},
    ErrorCase{"unknown special mode", "--special ger", "A", "", "--special: must be one of rus, lat, not ger"},
    ErrorCase{"unknown printing mode", "--print bold", "A", "", "--print: must be one of letters, mixed, numbers, not bold"},
    ErrorCase{"unknown groups value", "--groups yes", "A", "", "--groups: must be one of off, on, not yes"},
    ErrorCase{"unknown series", "--series 9k", "A", "", "--series: must be one of 6k, 3k, not 9k"},
    ErrorCase{"mode word begun", "--mode enc", "A", "", "--mode: must be one of plain, decipher, encipher, not enc\n"},
    ErrorCase{"option without value", "--mode", nullptr, "A", "--mode: 1 required WORD missing"},
    ErrorCase{"reel number too high", "--reel 11:0,0,1,0,0", "A", "", "--reel 11:0,0,1,0,0: the reel number N must be 1..10"},
    ErrorCase{"reel number zero", "--reel 0:0,0,1,0,0", "A", "", "the reel number N must be 1..10, not \"0\""},
    ErrorCase{"reel type out of range", "--reel 1:10,0,1,0,0", "A", "",
              "TYPE must be a number 0..9 or a reel letter АБВГДЕЖЗИК, not \"10\""},
    ErrorCase{"maze letter beyond the types", "--reel 1:0,Л,1,0,0", "A", "", "MAZE must be a number 0..9 or a reel letter АБВГДЕЖЗИК"},
    ErrorCase{"side out of range", "--reel 1:0,0,3,0,0", "A", "", "SIDE must be 1 or 2, not \"3\""},
    ErrorCase{"side as a letter", "--reel 1:0,0,А,0,0", "A", "", "SIDE must be 1 or 2"},
    ErrorCase{"rim out of range", "--reel 1:0,0,1,30,0", "A", "", "RIM must be a number 0..29 or a reel letter"},
    ErrorCase{"negative shift", "--reel 1:0,0,1,0,-1", "A", "", "SHIFT must be a number 0..29"},
    ErrorCase{"latin look-alike in a reel", "--reel 1:B,0,1,0,0", "A", "", "TYPE \"B\" is a Latin letter"},
    ErrorCase{"reel with too few settings", "--reel 1:0,0,1", "A", "", "expected five settings"},
    ErrorCase{"reel without colon", "--reel 1", "A", "", "--reel 1: expected N:TYPE,MAZE,SIDE,RIM,SHIFT"},
    ErrorCase{"too few positions", "--pos 1,2,3", "A", "", "--pos 1,2,3: expected 10 positions"},
    ErrorCase{"position out of range", "--pos 0,0,0,0,0,0,0,0,0,30", "A", "", "the position of reel 10 must be a number 0..29"},
    ErrorCase{"latin word of positions", "--pos ABBBBBBBBB", "A", "", "\"A\" is a Latin letter"},
    ErrorCase{"one latin look-alike among positions", "--pos АБВГДЕЖЗИK", "A", "", "reel 10 \"K\" is a Latin letter"},
    ErrorCase{"letter outside the reel alphabet", "--pos ЪБВГДЕЖЗИК", "A", "",
              "the position of reel 1 must be a number 0..29 or a reel letter"},
    ErrorCase{"digit inside a word of positions", "--pos АБВГДЕЖЗИ1", "A", "", "takes reel letters only"},
    ErrorCase{"empty positions", "--pos=", "A", "", "expected 10 positions"},
    ErrorCase{"positions not utf-8", "--pos \xD0", "A", "", "--pos: the value is not valid UTF-8"},
    ErrorCase{"sign that names no key", "", "HELLO!", "", "'!' (U+0021) at position 6 names no key cap"},
    ErrorCase{"cyrillic letter on no cap", "", "AЪ", "", "'Ъ' (U+042A) at position 2 names no key cap"},
    ErrorCase{"digit on no large legend", "", "HELLO 9", "",
              "'9' (U+0039) at position 7 names no key cap; with --chars numerals each digit names the light-cyan "
              "cap that carries it"},
    ErrorCase{"digit in plain text", "--mode plain --chars numerals", "A0", "",
              "'0' (U+0030) at position 2 names no key cap; in --mode plain digits are not caps"},
    ErrorCase{"no digit hint for a sign", "", "A-", "", "'-' (U+002D) at position 2 names no key cap\n"},
    ErrorCase{"tab is no key", "", "A\tB", "", "U+0009 at position 2 names no key cap"},
    ErrorCase{"position counts the lines of standard input", "", nullptr, "AB\nC_", "'_' (U+005F) at position 5"},
    ErrorCase{"dead cap 2 in encipher", "", "AB2", "",
              "the cap 2 (Й), typed as '2' (U+0032) at position 3, is dead with --mode encipher --chars letters; "
              "use --skip-dead to skip dead keys"},
    ErrorCase{"dead cap named in cyrillic", "", "Й", "", "the cap 2 (Й), typed as 'Й' (U+0419) at position 1"},
    ErrorCase{"dead letter in numerals", "--chars numerals --mode decipher", "FB", "",
              "the cap B (И), typed as 'B' (U+0042) at position 2, is dead with --mode decipher --chars numerals"},
    ErrorCase{"dead space bar in numerals", "--chars numerals", "F A", "", "the space bar, typed as ' ' (U+0020)"},
    ErrorCase{"invalid utf-8 on standard input", "", nullptr, "AB\xFF", "the input is not valid UTF-8 at byte 3"},
    ErrorCase{"truncated utf-8 argument", "", "A\xD0", "", "the input is not valid UTF-8 at byte 2"},
    ErrorCase{"nothing traced before a late fault", "--trace --json", "HELLO WORLD 2", "", "at position 13"},
    ErrorCase{"no skipping a key that does not exist", "--skip-dead", "A2?", "", "'?' (U+003F) at position 3"},
    // The value after the option goes in as the first "key" argument, so that it can
    // carry characters the option words are split on.
    ErrorCase{"line break in a reel value", "--reel", "1:0,0,1,0,0\nX|A", "",
              "--reel 1:0,0,1,0,0U+000AX: SHIFT must be a number 0..29"},
    ErrorCase{"line break in a position word", "--pos", "\nАБВГДЕЖЗИК|A", "", "--pos U+000AАБВГДЕЖЗИК: expected 10"},
    ErrorCase{"escape sequence in a mode value", "--mode", "\x1B[31m|A", "",
              "--mode: must be one of plain, decipher, encipher, not U+001B[31m"},
    ErrorCase{"delete in a mode value", "--mode", "ci\x7Fpher|A", "", "--mode: must be one of plain, decipher, encipher, not ciU+007Fpher"},
    ErrorCase{"c1 control in a mode value", "--mode", "\xC2\x9B" "31m|A", "", "--mode: must be one of plain, decipher, encipher, not U+009B31m"},
    ErrorCase{"right-to-left override in a mode value", "--mode", "\xE2\x80\xAEpyrcne|A", "",
              "--mode: must be one of plain, decipher, encipher, not U+202Epyrcne"},
    ErrorCase{"bytes that are not utf-8 in a mode value", "--mode", "\xFF|A", "",
              "--mode: must be one of plain, decipher, encipher, not \xEF\xBF\xBD"},
};

// Holds the shared contract for bad input: exit code 2, nothing on standard output, and one line
// on standard error that starts with the tool's name.
TEST(CliErrorsTest, BadInputGetsOneLineOnStandardErrorAndExitCode2) {
  for (const ErrorCase& c : kErrors) {
    // Adds the row's name to a failure message, since the checks below look the same for each row.
    SCOPED_TRACE(c.name);
    const ToolResult result = RunTool(Args(c.options, c.keys), c.input);
    EXPECT_EQ(result.exitCode, 2);
    // This matters for the row with --trace --json, whose fault is the 13th character: the twelve
    // good keys before it must not leave any trace lines behind.
    EXPECT_EQ(result.out, "");
    // A line break from a bad value that reached the message unescaped would raise this count.
    // Being an ASSERT, a failure here leaves the test at once and the remaining rows are not run,
    // while the EXPECT checks let the loop go on.
    ASSERT_EQ(Lines(result.err).size(), 1u) << result.err;
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // tests for a prefix.
    EXPECT_EQ(result.err.rfind("t406-cli: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace t406::test
