#include <gtest/gtest.h>

#include <array>
#include <string>

#include "CliCase.h"
#include "ToolRunner.h"

namespace t406::test {
namespace {

using nlohmann::json;

/// The lines of a run with --trace, each one JSON object: every line but the last is a
/// keystroke; the last is the tape, or the run's JSON with --json.
std::vector<json> TraceLines(const ToolResult& result) {
  std::vector<json> lines;
  for (const std::string& line : Lines(result.out)) {
    lines.push_back(json::parse(line));
    EXPECT_TRUE(lines.back().is_object()) << line;
  }
  return lines;
}

TEST(CliTraceTest, FollowsTheFirstKeyThroughTheMachine) {
  // H drives keyboard contact 1, wired to entry plate contact 13, which meets stack
  // contact 16; the stack map at the start positions takes 16 to 26, plate contact 23,
  // reflected onto 15; the map takes 9 to 18, so the way back leaves on stack contact 9,
  // plate contact 6, keyboard contact 27, which key J drives.
  const std::vector<json> lines = TraceLines(RunTool(Args("--trace", "H")));
  ASSERT_EQ(lines.size(), 2u);
  const json& stroke = lines[0];
  EXPECT_EQ(stroke["stroke"], 1);
  EXPECT_EQ(stroke["key"], 15);
  EXPECT_EQ(stroke["cap"], "sbtn_H");
  EXPECT_EQ(stroke["keyboard_contact"], 1);
  ASSERT_EQ(stroke["in"].size(), 1u);
  EXPECT_EQ(stroke["in"][0]["entry_plate"], 13);
  EXPECT_EQ(stroke["in"][0]["stack_in"], 16);
  EXPECT_EQ(stroke["in"][0]["after_reel"]["1"], 26);
  EXPECT_EQ(stroke["in"][0]["reflector_plate"], 23);
  EXPECT_EQ(stroke["reflected"], (json{{"from", 23}, {"to", 15}}));
  ASSERT_EQ(stroke["back"].size(), 1u);
  EXPECT_EQ(stroke["back"][0]["stack_in"], 18);
  EXPECT_EQ(stroke["back"][0]["after_reel"]["10"], 9);
  EXPECT_EQ(stroke["back"][0]["entry_plate"], 6);
  EXPECT_EQ(stroke["back"][0]["keyboard"], 27);
  EXPECT_EQ(stroke["result"], 13);
  EXPECT_EQ(stroke["result_cap"], "sbtn_J");
  EXPECT_EQ(stroke["printed"], "J");
  // Coded at the start positions; reel 2, going up, senses its pin at 0 + 17 and holds the
  // even chain; reel 7, going down, senses at 0 + 20 and holds the odd chain.
  EXPECT_EQ(stroke["positions_before"], json(std::array<int, 10>{}));
  EXPECT_EQ(stroke["directions"], (json{"down", "up", "down", "up", "down", "up", "down", "up", "down", "up"}));
  EXPECT_EQ(stroke["stepped"], (json{2, 7, 9}));
  EXPECT_EQ(stroke["even_chain_held_by"], 2);
  EXPECT_EQ(stroke["even_chain_held_pin"], 17);
  EXPECT_EQ(stroke["odd_chain_held_by"], 7);
  EXPECT_EQ(stroke["odd_chain_held_pin"], 20);
  EXPECT_EQ(lines[1], (json{{"tape", "J"}}));
}

// Without --json the trace ends with the tape as one object, and the digit reading with it.
TEST(CliTraceTest, EndsWithTheTapeAsAnObject) {
  const std::vector<json> plain = TraceLines(RunTool(Args("--trace", "HELLO WORLD")));
  ASSERT_EQ(plain.size(), 12u);
  EXPECT_EQ(plain.back(), (json{{"tape", "JNKZX E8L5U A"}}));
  const std::vector<json> digits = TraceLines(RunTool(Args("--trace --chars numerals --digits", "5834976201")));
  ASSERT_EQ(digits.size(), 11u);
  EXPECT_EQ(digits.back(), (json{{"tape", "HAHAN IFZIG "}, {"digits", "78786 15419 "}}));
}

TEST(CliTraceTest, NamesTheReelThatHoldsEachChain) {
  // From the start positions: reel 2 (type Б, stepping up) senses its rim at 0 + 17 and
  // finds a pin, so it holds the even chain itself; reel 9 (type И, down) finds none at
  // 0 + 20, reel 7 (type Ж, down) finds one there and holds the odd chain. Then reel 2
  // stands at 29 and senses 16, no pin; reel 4 (type Г) has one at 17. Reel 9 at 1
  // senses 21, a pin. The later strokes follow from the pin tables in the same way; a
  // chain that no pin holds steps whole (null).
  static constexpr std::array<std::array<int, 2>, 11> kHeldBy = {
      {{2, 7}, {4, 9}, {2, 7}, {6, 7}, {0, 9}, {2, 7}, {0, 7}, {4, 7}, {4, 3}, {4, 5}, {2, 7}}};
  const std::vector<json> lines = TraceLines(RunTool(Args("--trace", "HELLO WORLD")));
  ASSERT_EQ(lines.size(), kHeldBy.size() + 1);
  for (std::size_t i = 0; i < kHeldBy.size(); ++i) {
    SCOPED_TRACE("stroke " + std::to_string(i + 1));
    const auto reel = [](int n) { return n == 0 ? json(nullptr) : json(n); };
    EXPECT_EQ(lines[i]["even_chain_held_by"], reel(kHeldBy[i][0]));
    EXPECT_EQ(lines[i]["odd_chain_held_by"], reel(kHeldBy[i][1]));
  }
  EXPECT_EQ(lines[0]["stepped"], (json{2, 7, 9}));
}

/// The reels whose position changed between two position lists, reel 1 first.
json Moved(const json& before, const json& after) {
  json moved = json::array();
  for (int n = 1; n <= 10; ++n) {
    if (before[n - 1] != after[n - 1]) moved.push_back(n);
  }
  return moved;
}

/// Each pass ends where the next begins: loop-back wires join the passes.
void ExpectPassesJoined(const json& stroke) {
  const json& in = stroke["in"];
  for (std::size_t i = 0; i + 1 < in.size(); ++i) EXPECT_EQ(in[i]["loop_back_to_keyboard"], in[i + 1]["keyboard"]);
  const json& back = stroke["back"];
  for (std::size_t i = 0; i + 1 < back.size(); ++i) {
    EXPECT_EQ(back[i]["loop_back_to_reflector_plate"], back[i + 1]["reflector_plate"]);
  }
  if (!in.empty()) {
    EXPECT_EQ(in[0]["keyboard"], stroke["keyboard_contact"]);
    EXPECT_EQ(stroke["reflected"]["from"], in.back()["reflector_plate"]);
    EXPECT_EQ(stroke["reflected"]["to"], back[0]["reflector_plate"]);
  }
}

struct TraceCase {
  const char* name;
  const char* options;
  const char* keys;
  std::size_t longestWalk;  ///< most passes of one walk through the stack
};

static constexpr std::array kTraces = {
    TraceCase{"encipher", "", "HELLO WORLD", 1},
    TraceCase{"decipher", "--mode decipher --print mixed", "JNKZX E8L5U A", 1},
    TraceCase{"lat with a key of no contact", "--special lat --pos 3,1,4,1,5,9,2,6,5,3", "CAB HELLO WORLD", 5},
    TraceCase{"numerals", "--chars numerals --series 3k", "58349762015834976201", 21},
    TraceCase{"plain text", "--mode plain", "AB7 5", 0},
};

TEST(CliTraceTest, TraceLinesMatchTheRunAndItsStepping) {
  for (const TraceCase& c : kTraces) {
    SCOPED_TRACE(c.name);
    const json untraced = RunJson(Args(c.options, c.keys));
    const std::vector<json> lines = TraceLines(RunTool(Args(std::string(c.options) + " --trace --json", c.keys)));
    ASSERT_EQ(lines.size(), untraced["struck"].get<std::size_t>() + 1);
    EXPECT_EQ(lines.back(), untraced);
    json positions = RunJson(Args(c.options, ""))["positions"];
    std::string printed;
    std::size_t longest = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      const json& stroke = lines[i];
      EXPECT_EQ(stroke["stroke"], i + 1);
      printed += stroke["printed"].get<std::string>();
      if (stroke.contains("plain_text")) {
        EXPECT_FALSE(stroke.contains("stepped"));
      } else {
        EXPECT_EQ(stroke["positions_before"], positions);
        EXPECT_EQ(stroke["stepped"], Moved(positions, stroke["positions"]));
        EXPECT_EQ(stroke["even_chain_held_by"].is_null(), stroke["even_chain_held_pin"].is_null());
        EXPECT_EQ(stroke["odd_chain_held_by"].is_null(), stroke["odd_chain_held_pin"].is_null());
        ExpectPassesJoined(stroke);
        longest = std::max({longest, stroke["in"].size(), stroke["back"].size()});
      }
      positions = stroke["positions"];
    }
    EXPECT_EQ(printed, untraced["tape"]);
    EXPECT_LE(longest, c.longestWalk);
    if (c.longestWalk > 1) {
      EXPECT_GT(longest, 1u);
    }
  }
}

TEST(CliTraceTest, SpaceBarIsCodedAsKey29) {
  const std::vector<json> lines = TraceLines(RunTool(Args("--trace", "A A")));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1]["key"], 30);
  EXPECT_EQ(lines[1]["cap"], "sbtn_space");
  EXPECT_EQ(lines[1]["coded_as"], 29);
  EXPECT_FALSE(lines[0].contains("coded_as"));
}

}  // namespace
}  // namespace t406::test
