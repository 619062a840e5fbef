// How the tool takes its input: a byte order mark, a terminal, a pipe that never ends,
// a message longer than its blocks, and more keys than memory holds.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "CliCase.h"
#include "ToolRunner.h"

namespace t406::test {
namespace {

using nlohmann::json;

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

TEST(CliInputTest, ByteOrderMarkAtTheStartIsSkipped) {
  const ToolResult marked = RunTool({}, std::string(kByteOrderMark) + "HELLO WORLD\n");
  EXPECT_EQ(marked.exitCode, 0) << marked.err;
  EXPECT_EQ(marked.out, "JNKZX E8L5U A\n");
  EXPECT_EQ(RunTool({std::string(kByteOrderMark) + "HELLO"}).out, "JNKZX \n");
  // A fault after the mark is placed by its byte in the input as given.
  const ToolResult bad = RunTool({}, std::string(kByteOrderMark) + "AB\xFF");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_EQ(bad.err, "t406-cli: the input is not valid UTF-8 at byte 6\n");
  // Only at the start: elsewhere the mark is a character like any other.
  const ToolResult inside = RunTool({}, std::string("A") + kByteOrderMark);
  EXPECT_EQ(inside.exitCode, 2);
  EXPECT_NE(inside.err.find("U+FEFF at position 2 names no key cap"), std::string::npos) << inside.err;
}

TEST(CliInputTest, ATerminalIsToldThatKeysAreReadUntilEndOfFile) {
  const ToolResult typed = RunToolOnTerminal({}, "HELLO WORLD");
  EXPECT_EQ(typed.exitCode, 0) << typed.err;
  EXPECT_EQ(typed.out, "JNKZX E8L5U A\n");
  EXPECT_EQ(typed.err, "t406-cli: reading the keys from standard input until end of file (Ctrl+D)\n");
  // Keys given as arguments, or input from a file, need no word.
  EXPECT_EQ(RunToolOnTerminal({"HELLO"}, "").err, "");
  EXPECT_EQ(RunTool({}, "HELLO").err, "");
}

// The first bad character ends the run at once: the rest of the input is never waited for.
TEST(CliInputTest, AFaultStopsTheReadingWithoutTheRest) {
  const ToolResult result = RunToolOnOpenPipe({}, "HELLO!", 20);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "t406-cli: '!' (U+0021) at position 6 names no key cap\n");
}

// A message of several blocks comes out whole in every form of output, and deciphers back.
TEST(CliInputTest, ALongMessageComesOutWholeAndDeciphersBack) {
  constexpr std::string_view kLive = "FADULT5PBRKVZJGHCNE7QWXIOSM8Y ";
  std::mt19937 random(17);
  std::uniform_int_distribution<std::size_t> pick(0, kLive.size() - 1);
  std::string message(2'600'000, ' ');
  for (char& key : message) key = kLive[pick(random)];

  const ToolResult plain = RunTool({"--digits"}, message);
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  const std::vector<std::string> lines = Lines(plain.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), message.size() + message.size() / 5);
  const json record = RunJson({"--digits"}, message);
  EXPECT_EQ(record["tape"], lines[0]);
  EXPECT_EQ(record["digits"], lines[1]);
  EXPECT_EQ(record["tape_cp1250_hex"].get<std::string>().size(), 2 * lines[0].size());
  EXPECT_EQ(record["struck"], message.size());

  const ToolResult back = RunTool({"--mode", "decipher"}, lines[0]);
  ASSERT_EQ(back.exitCode, 0) << back.err;
  EXPECT_TRUE(back.out == message + "\n") << "the deciphered message differs from the message";
}

TEST(CliInputTest, MoreKeysThanMemoryHoldsEndWithAMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer cannot run in a limited address space";
#else
  const ToolResult result = RunToolWithMemoryLimit({"--json"}, std::size_t{96} << 20);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "t406-cli: input too large for memory\n");
#endif
}

}  // namespace
}  // namespace t406::test
