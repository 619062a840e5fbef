// Every way input reaches the tool (KEYS, "--", standard input, --key, --key-file FILE and
// --key-file -): bad content is one short line and exit code 2, a read that fails is one
// line and exit code 1, and nothing the JSON library raises ever aborts the tool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "CliCase.h"
#include "ToolRunner.h"

namespace t406::test {
namespace {

constexpr const char* kStartKey =
    "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA8";

/// A file holding the text, removed at the end of the test.
class KeyFile {
 public:
  explicit KeyFile(const std::string& text) {
    char name[] = "/tmp/t406-cli-key-XXXXXX";
    const int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    close(fd);
    Name = name;
    std::ofstream(Name, std::ios::binary) << text;
  }
  KeyFile(const KeyFile&) = delete;
  KeyFile& operator=(const KeyFile&) = delete;
  ~KeyFile() { std::remove(Name.c_str()); }
  const std::string& Path() const { return Name; }

 private:
  std::string Name;
};

// Numbers beyond a double (and one too small for it, which reads as zero where a string
// belongs) in a record given every way: one line, exit code 2.
TEST(CliReadingTest, NumbersOutOfRangeInARecordGiveOneLineAndExitCode2) {
  const std::string digits(400, '9');
  const struct {
    const char* name;
    std::string record;
    std::string message;  ///< after "t406-cli: <where>: "
  } cases[] = {
      {"1e400", R"({"x":1e400})", "a number in the record is out of range: 1e400"},
      {"-1e400", R"({"x":-1e400})", "a number in the record is out of range: -1e400"},
      {"1e-400", R"({"series":1e-400})", "key record: series: expected a string"},
      {"400 digits", "{\"x\":" + digits + "}",
       "a number in the record is out of range: " + std::string(40, '9') + "… (400 characters)"},
      {"a reel of 1e999", R"({"settings":{"series":"6k","reel":[1e999]}})",
       "a number in the record is out of range: 1e999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const KeyFile file(c.record);
    const struct {
      const char* way;
      std::vector<std::string> args;
      std::string input;
      std::string where;
    } ways[] = {
        {"--key", {"--key", c.record, "HELLO"}, "", "--key"},
        {"--key-file", {"--key-file", file.Path(), "--print-key"}, "", "--key-file " + file.Path()},
        {"--key-file -", {"--key-file", "-", "HELLO"}, c.record, "--key-file -"},
    };
    for (const auto& way : ways) {
      SCOPED_TRACE(way.way);
      const ToolResult result = RunTool(way.args, way.input);
      EXPECT_EQ(result.exitCode, 2);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, "t406-cli: " + way.where + ": " + c.message + "\n");
    }
  }
}

// A megabyte of input in an error is a short excerpt with its length; no value given on
// the command line makes a line longer than the cap either.
TEST(CliReadingTest, AnErrorLineQuotesAShortExcerpt) {
  const KeyFile deep(std::string(1 << 20, '['));
  const ToolResult file = RunTool({"--key-file", deep.Path(), "--print-key"});
  EXPECT_EQ(file.exitCode, 2);
  EXPECT_EQ(file.err, "t406-cli: --key-file " + deep.Path() + ": series: must be 6K or 3K, found \"" +
                          std::string(40, '[') + "…\" (1048576 characters)\n");
  // One argument can be at most 128 KB.
  const ToolResult mode = RunTool({"--mode", std::string(100000, 'x'), "A"});
  EXPECT_EQ(mode.exitCode, 2);
  ASSERT_EQ(Lines(mode.err).size(), 1u);
  EXPECT_LE(mode.err.size(), 4 * 400u);
  EXPECT_EQ(mode.err.rfind("t406-cli: --mode: must be one of plain, decipher, encipher, not xxxx", 0), 0u) << mode.err.substr(0, 80);
  EXPECT_TRUE(mode.err.ends_with("x…\n")) << mode.err.substr(mode.err.size() - 80);
}

// A read that fails is exit code 1 for every way in; what was read but is no key is 2.
TEST(CliReadingTest, AFailedReadIsExitCode1AndBadContentExitCode2) {
  const KeyFile tape("JNKZX E8L5U A\n");
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;  ///< the path standard input is opened from; empty: closed
    int exitCode;
    std::string message;
  } cases[] = {
      {"key file of memory", {"--key-file", "/proc/self/mem", "--print-key"}, "/dev/null", 1,
       "t406-cli: --key-file /proc/self/mem: cannot read it: Input/output error\n"},
      {"key file a folder", {"--key-file", "/tmp", "--print-key"}, "/dev/null", 1,
       "t406-cli: --key-file /tmp: cannot read it: Is a directory\n"},
      {"missing key file", {"--key-file", "/nonexistent/key.txt", "A"}, "/dev/null", 1,
       "t406-cli: --key-file /nonexistent/key.txt: cannot open it: No such file or directory\n"},
      {"key file - closed", {"--key-file", "-", "HELLO"}, "", 1,
       "t406-cli: --key-file -: cannot read it: Bad file descriptor\n"},
      {"key file - a folder", {"--key-file", "-", "HELLO"}, "/tmp", 1,
       "t406-cli: --key-file -: cannot read it: Is a directory\n"},
      {"keys from a folder", {}, "/tmp", 1, "t406-cli: cannot read standard input: Is a directory\n"},
      {"keys from nothing", {}, "", 1, "t406-cli: cannot read standard input: Bad file descriptor\n"},
      {"key file of a tape", {"--key-file", tape.Path(), "A"}, "/dev/null", 2,
       "t406-cli: --key-file " + tape.Path() + ": series: must be 6K or 3K, found \"JNKZX\"\n"},
      {"key file - of a tape", {"--key-file", "-", "A"}, tape.Path(), 2,
       "t406-cli: --key-file -: series: must be 6K or 3K, found \"JNKZX\"\n"},
      {"keys of no cap", {"--mode", "decipher"}, "/proc/self/status", 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolResult result = RunToolReadingFrom(c.args, c.input);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    if (!c.message.empty()) {
      EXPECT_EQ(result.err, c.message);
    } else {
      EXPECT_NE(result.err.find("names no key cap"), std::string::npos) << result.err;
    }
  }
}

// After "--" every argument is keys, one that looks like an option included.
TEST(CliReadingTest, AfterTwoDashesEveryArgumentIsKeys) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int exitCode;
    std::string out;
  } cases[] = {
      {"keys after --", {"--", "HELLO"}, "", 0, "JNKZX \n"},
      {"options before, keys after", {"--mode", "decipher", "--", "JNKZX"}, "", 0, "HELLO\n"},
      {"keys on both sides", {"HELLO", "--", "WORLD"}, "", 0, "JNKZX E8L5U A\n"},
      {"nothing after: standard input", {"--"}, "HELLO WORLD", 0, "JNKZX E8L5U A\n"},
      {"an option after -- is keys", {"--", "--mode"}, "", 2, ""},
      {"a second -- is keys", {"--", "--"}, "", 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolResult result = RunTool(c.args, c.input);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_EQ(result.out, c.out);
    if (c.exitCode == 2) {
      EXPECT_EQ(result.err, "t406-cli: '-' (U+002D) at position 1 names no key cap\n");
    }
  }
}

}  // namespace
}  // namespace t406::test
