/*
 * Runs the t406-cli tool from outside and compares its tape, counts, messages and exit code with
 * worked examples. The main table goes through RunJson, so one row checks the tape together with
 * the counts and positions the run leaves. Tests of the exact text on standard output and standard
 * error take the plain ToolResult instead, and the last test sends the output to places that
 * cannot take it. Table rows carry their whole input and name themselves in a SCOPED_TRACE, so a
 * failure points to its row.
 */
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <sstream>
#include <string>

#include "CliCase.h"
#include "T406Version.h"
#include "ToolRunner.h"

namespace t406::test {
namespace {

using nlohmann::json;

// Reads numbers until extraction fails, so any blanks separate them. A mistyped entry ends the
// list early and shows up as a shorter vector in the comparison.
std::vector<int> Positions(const char* text) {
  std::vector<int> positions;
  std::istringstream numbers(text);
  for (int p; numbers >> p;) positions.push_back(p);
  return positions;
}

// Positions after the eleven keys of HELLO WORLD: the ninth number has gone from 0 to 11 and the
// second stands at 19, which is 30 - 11. Enciphering, deciphering and --special lat share this
// string, because they leave the same positions.
constexpr const char* kHelloPositions = "0 19 1 23 2 27 9 28 11 28";
// The same after ten keys: the ninth number is 10 and the second is 20, which is 30 - 10.
constexpr const char* kNumeralPositions = "0 20 1 23 2 27 8 28 10 28";
// Expected where nothing moves: plain mode prints its keys without moving the positions, and an
// empty argument strikes no key.
constexpr const char* kStart = "0 0 0 0 0 0 0 0 0 0";

struct ExampleCase {
  const char* name;
  const char* options;
  const char* keys;   ///< the keys as arguments, '|' between two; null: none
  const char* input;  ///< standard input
  const char* tape;   ///< UTF-8
  const char* hex;    ///< the tape's code-page-1250 bytes; null: not checked
  // Full groups of five printed characters; letterCount holds the rest. Printed characters count,
  // not keys: ten struck keys that print "ROOM 12A" give 8 characters, so 1 and 3. Spaces in a
  // deciphered text count too, --groups off changes nothing, and plain mode leaves both at 0.
  int groupCount;
  int letterCount;
  // True when the run ends in figures. "ECXKF D" deciphers to ROOM, a space and a shift key; the
  // sixth key prints nothing and leaves the shift on.
  bool figureShift;
  const char* positions;  ///< null: not checked
  // Blanks between the groups of a message to decipher are not struck: "JNKZX E8L5U A" has 13
  // characters but counts 11.
  int struck;
  // Dead keys left out by --skip-dead, which struck does not include: in numerals "F A U" strikes
  // 3 and skips its 2 spaces.
  int skipped;
};

// Values stand in the order ExampleCase declares its fields, and two neighbouring counts swapped
// by mistake still compile. The length is deduced, so a new row needs no other change.
static constexpr std::array kExamples = {
    ExampleCase{"encipher hello world", "", "HELLO WORLD", "", "JNKZX E8L5U A", nullptr, 2, 1, false, kHelloPositions, 11, 0},
    ExampleCase{"words joined by one space", "", "HELLO|WORLD", "", "JNKZX E8L5U A", nullptr, 2, 1, false, kHelloPositions, 11, 0},
    ExampleCase{"groups off", "--groups off", "HELLO WORLD", "", "JNKZXE8L5UA", nullptr, 2, 1, false, kHelloPositions, 11, 0},
    ExampleCase{"small latin letters", "", "hello world", "", "JNKZX E8L5U A", nullptr, 2, 1, false, kHelloPositions, 11, 0},
    ExampleCase{"cyrillic letters of the caps", "", "РУДДЩ цщкдв", "", "JNKZX E8L5U A", nullptr, 2, 1, false, kHelloPositions, 11, 0},
    ExampleCase{"keys from standard input", "", nullptr, "HELLO\n WORLD\n", "JNKZX E8L5U A", nullptr, 2, 1, false, kHelloPositions, 11, 0},
    ExampleCase{"decipher a pasted grouped message", "--mode decipher", "JNKZX E8L5U A", "", "HELLO WORLD", nullptr, 2, 1, false, kHelloPositions, 11, 0},
    ExampleCase{"decipher lines from standard input", "--mode decipher", nullptr, "JNKZX\nE8L5U\r\nA\n", "HELLO WORLD", nullptr, 2, 1, false, kHelloPositions, 11, 0},
    ExampleCase{"lat encipher", "--special lat", "HELLO WORLD", "", "JIKZD EGWGU A", nullptr, 2, 1, false, kHelloPositions, 11, 0},
    ExampleCase{"lat decipher back", "--special lat --mode decipher", "JIKZD EGWGU A", "", "HELLO WORLD", nullptr, 2, 1, false, kHelloPositions, 11, 0},
    ExampleCase{"lat key without contact", "--special lat", "CAB", "", "*75", "2a3735", 0, 3, false, "0 27 0 29 0 0 2 0 3 0", 3, 0},
    ExampleCase{"numerals letters", "--chars numerals", "FAUZGHNEQI", "", "HAHAN IFZIG ", nullptr, 2, 0, false, kNumeralPositions, 10, 0},
    ExampleCase{"numerals numbers", "--chars numerals --print numbers", "FAUZGHNEQI", "", "+Ä+Ä, 7Ř57Ž ",
                "2bc42bc42c2037d835378e20", 2, 0, false, kNumeralPositions, 10, 0},
    ExampleCase{"numerals typed as cap digits", "--chars numerals --print numbers", "5834976201", "", "+Ä+Ä, 7Ř57Ž ",
                "2bc42bc42c2037d835378e20", 2, 0, false, kNumeralPositions, 10, 0},
    ExampleCase{"numerals decipher numbers", "--chars numerals --mode decipher --print numbers", "HAHAN IFZIG", "",
                "ŘÄ65Ž+,207", "d8c436358e2b2c323037", 2, 0, false, kNumeralPositions, 10, 0},
    ExampleCase{"numerals decipher typed as digits", "--chars numerals --mode decipher", "78786 15419", "", "FAUZGHNEQI",
                nullptr, 2, 0, false, kNumeralPositions, 10, 0},
    ExampleCase{"shift keys enciphered", "", "ROOM 7WE5A", "", "ECXKF D8ZRF ", nullptr, 2, 0, false, nullptr, 10, 0},
    ExampleCase{"decipher shift keys as letters", "--mode decipher", "ECXKF D8ZRF", "", "ROOM 7WE5A", nullptr, 2, 0, false, nullptr, 10, 0},
    ExampleCase{"decipher mixed", "--mode decipher --print mixed", "ECXKF D8ZRF", "", "ROOM 12A", nullptr, 1, 3, false, nullptr, 10, 0},
    ExampleCase{"decipher numbers", "--mode decipher --print numbers", "ECXKF D8ZRF", "", "388. 12Ä", "3338382e203132c4", 1, 3, false, nullptr, 10, 0},
    ExampleCase{"decipher mixed left in figures", "--mode decipher --print mixed", "ECXKF D", "", "ROOM ", nullptr, 1, 0, true, nullptr, 6, 0},
    ExampleCase{"plain mixed", "--mode plain --print mixed", "AB7WE5C D", "", "AB12C D", nullptr, 0, 0, false, kStart, 9, 0},
    ExampleCase{"plain numbers", "--mode plain --print numbers", "2 75", "", "* ", "2a20", 0, 0, false, kStart, 4, 0},
    ExampleCase{"skip a dead key", "--skip-dead", "HE2LLO WORLD", "", "JNKZX E8L5U A", nullptr, 2, 1, false, kHelloPositions, 11, 1},
    ExampleCase{"skip dead keys in numerals", "--chars numerals --skip-dead", "F A U", "", "HAH", nullptr, 0, 3, false, nullptr, 3, 2},
    ExampleCase{"an empty argument strikes nothing", "", "", "HELLO", "", "", 0, 0, false, kStart, 0, 0},
};

TEST(CliExamplesTest, WorkedExamplesThroughTheTool) {
  for (const ExampleCase& c : kExamples) {
    SCOPED_TRACE(c.name);
    const json run = RunJson(Args(c.options, c.keys), c.input);
    EXPECT_EQ(run["tape"], c.tape);
    // The tape text is UTF-8, where Ä takes two bytes; the hex shows the single code-page byte c4.
    if (c.hex != nullptr) {
      EXPECT_EQ(run["tape_cp1250_hex"], c.hex);
    }
    EXPECT_EQ(run["group_count"], c.groupCount);
    EXPECT_EQ(run["letter_count"], c.letterCount);
    EXPECT_EQ(run["figure_shift"], c.figureShift);
    // Positions builds a string from its argument, which must not be null.
    if (c.positions != nullptr) {
      EXPECT_EQ(run["positions"].get<std::vector<int>>(), Positions(c.positions));
    }
    EXPECT_EQ(run["struck"], c.struck);
    EXPECT_EQ(run["skipped"], c.skipped);
  }
}

TEST(CliExamplesTest, PrintsTheTapeAndTheDigitReading) {
  struct OutputCase {
    const char* name;
    const char* options;
    const char* keys;
    const char* out;
  };
  // The digit reading follows the key cap, not the printed figure: H prints + with --print numbers
  // but reads 7, so HAHAN gives 78786. The blank that closes a full group stays before the
  // newline.
  static constexpr std::array kOutputs = {
      OutputCase{"tape and a newline", "", "HELLO WORLD", "JNKZX E8L5U A\n"},
      OutputCase{"figures are central european", "--chars numerals --print numbers", "FAUZG", "+Ä+Ä, \n"},
      OutputCase{"digits read from the caps", "--chars numerals --print numbers --digits", "5834976201",
                 "+Ä+Ä, 7Ř57Ž \n78786 15419 \n"},
      OutputCase{"digits of a deciphered message", "--chars numerals --mode decipher --digits", "78786 15419",
                 "FAUZGHNEQI\n5834976201\n"},
  };
  for (const OutputCase& c : kOutputs) {
    SCOPED_TRACE(c.name);
    const ToolResult result = RunTool(Args(c.options, c.keys));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
  }
  EXPECT_EQ(RunJson(Args("--chars numerals --digits", "5834976201"))["digits"], "78786 15419 ");
}

TEST(CliExamplesTest, SkippedDeadKeysAreCountedOnStandardError) {
  const ToolResult one = RunTool(Args("--skip-dead", "A2B"));
  EXPECT_EQ(one.exitCode, 0);
  EXPECT_EQ(one.err, "t406-cli: skipped 1 dead key\n");
  // B, C and D are not among the ten numeral letters F A U Z G H N E Q I, so three keys are
  // skipped while F and E are struck.
  const ToolResult three = RunTool(Args("--mode decipher --chars numerals --skip-dead", "FBCDE"));
  EXPECT_EQ(three.exitCode, 0);
  EXPECT_EQ(three.err, "t406-cli: skipped 3 dead keys\n");
  // The count goes to standard error alone, so a script that reads standard output still gets just
  // the tape.
  EXPECT_EQ(Lines(three.out).size(), 1u);
}

TEST(CliExamplesTest, HelpFitsEightyColumnsInPlainWords) {
  const ToolResult help = RunTool({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  const std::vector<std::string> lines = Lines(help.out);
  // front() on an empty vector is undefined, so an empty help text has to end the test here.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Usage: t406-cli [OPTIONS] [KEYS...]");
  // size() counts bytes, so a character outside ASCII would use up more than one of the 80.
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  for (const char* option : {"--mode", "--chars", "--special", "--print", "--groups", "--series", "--reel", "--pos",
                             "--skip-dead", "--digits", "--json", "--trace", "--version", "--help"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  // The words an option takes and its default, said as words, not in the parser's notation.
  EXPECT_NE(help.out.find("one of plain, decipher, encipher;\n                        default encipher"),
            std::string::npos)
      << help.out;
  // These are matched as substrings with their case, so the help's own prose must not spell INT or
  // TEXT in capitals either.
  for (const char* noise : {"TEXT", "INT", " in [", ":{", "=encipher", "REQUIRED", "Excludes"}) {
    EXPECT_EQ(help.out.find(noise), std::string::npos) << noise;
  }
  EXPECT_EQ(RunTool({"-h"}).out, help.out);
}

TEST(CliExamplesTest, VersionSaysCopyrightAndLicence) {
  const ToolResult version = RunTool({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.err, "");
  const std::vector<std::string> lines = Lines(version.out);
  // Three lines are indexed below; further lines are allowed.
  ASSERT_GE(lines.size(), 3u);
  // The number comes from the version header, so a new version needs no change here.
  EXPECT_EQ(lines[0], std::string("t406-cli ") + t406::version::kShown);
  EXPECT_EQ(lines[1], "Copyright (C) 2026 The T406 developers");
  EXPECT_EQ(lines[2], "License MIT: <https://opensource.org/licenses/MIT>");
}

// However the tool ends, output it could not write is an error: exit 1 and one line. A
// reader that has gone (`| head`) ends it as it ends GNU tools: by SIGPIPE, silently.
TEST(CliExamplesTest, LostOutputIsReported) {
  struct LostCase {
    const char* name;
    const char* options;
    const char* keys;
  };
  static constexpr std::array kRuns = {
      LostCase{"help", "--help", nullptr},
      LostCase{"version", "--version", nullptr},
      LostCase{"tape", "", "HELLO WORLD"},
      LostCase{"json", "--json", "HELLO WORLD"},
      LostCase{"trace", "--trace", "HELLO WORLD"},
  };
  struct Sink {
    LostOutput lost;
    // The system's text for the error, as Linux words it; null: the tool ends by SIGPIPE and says
    // nothing.
    const char* reason;
  };
  static constexpr std::array kSinks = {
      Sink{LostOutput::FullDisk, "No space left on device"},
      Sink{LostOutput::Closed, "Bad file descriptor"},
      Sink{LostOutput::ClosedPipe, nullptr},
  };
  for (const LostCase& run : kRuns) {
    for (const Sink& sink : kSinks) {
      SCOPED_TRACE(std::string(run.name) + " to " + (sink.reason ? sink.reason : "a closed pipe"));
      const ToolResult result = RunToolLosingOutput(Args(run.options, run.keys), sink.lost);
      if (sink.reason) {
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, std::string("t406-cli: cannot write standard output: ") + sink.reason + "\n");
      } else {
        // A shell reports death by a signal as 128 plus its number; SIGPIPE is 13 on Linux, which
        // makes 141.
        EXPECT_EQ(result.exitCode, 128 + SIGPIPE);
        EXPECT_EQ(result.err, "");
      }
    }
  }
}

}  // namespace
}  // namespace t406::test
