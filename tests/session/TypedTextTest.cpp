#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SessionProbe.h"

namespace t406::test {
namespace {

/// Keys enough for several progress steps: a pseudo-random run of live keys.
std::vector<std::int8_t> LongKeys(std::size_t count) {
  std::vector<std::int8_t> keys;
  std::uint32_t state = 12345;
  while (keys.size() < count) {
    state = state * 1103515245u + 12345u;
    const int key = static_cast<int>((state >> 16) % 31);
    if (key != 29) keys.push_back(static_cast<std::int8_t>(key));  // sbtn_2 is dead in Encipher
  }
  return keys;
}

/// Counts what a reel tells its face.
class CountingFace : public ReelObserver {
 public:
  void Mirror(ReelControl, int) override { ++mirrors; }
  void UpdateReelCiphers() override { ++letters; }
  void UpdateBlockPins() override {}
  int mirrors = 0;
  int letters = 0;
};

TEST(TypedTextTest, ATypedTextPrintsWhatStrikingItsKeysPrints) {
  const std::vector<std::int8_t> keys = LongKeys(3 * TSession::kKeysPerStep + 7);
  TSession typed(WindowModes(kEncipher));
  Probe probe;
  typed.SetListener(&probe);
  std::vector<std::size_t> steps;
  EXPECT_EQ(typed.TypeKeys(keys, [&](std::size_t done, std::size_t total) {
    EXPECT_EQ(total, keys.size());
    EXPECT_EQ(probe.tape, typed.Tape());  // the listener hears the tape before each step
    steps.push_back(done);
    return true;
  }),
            keys.size());
  EXPECT_EQ(steps, (std::vector<std::size_t>{TSession::kKeysPerStep, 2 * TSession::kKeysPerStep,
                                             3 * TSession::kKeysPerStep}));
  TSession struck(WindowModes(kEncipher));
  StrikeAll(struck, keys);
  EXPECT_EQ(StateOf(typed), StateOf(struck));
  EXPECT_EQ(probe.tape, typed.Tape());
  EXPECT_EQ(probe.strokes, 1);
  EXPECT_EQ(typed.UndoSteps(), 1u);
  EXPECT_EQ(typed.NextUndo(), UndoKind::TypedText);
  EXPECT_EQ(typed.LastStroke()->key, keys.back());
}

TEST(TypedTextTest, CancelStopsAtTheStepAndUndoTakesAllBack) {
  const std::vector<std::int8_t> keys = LongKeys(2 * TSession::kKeysPerStep + 1);
  TSession session(WindowModes(kEncipher));
  const SessionState before = StateOf(session);
  EXPECT_EQ(session.TypeKeys(keys, [](std::size_t, std::size_t) { return false; }), TSession::kKeysPerStep);
  TSession part(WindowModes(kEncipher));
  StrikeAll(part, std::vector<std::int8_t>(keys.begin(), keys.begin() + TSession::kKeysPerStep));
  EXPECT_EQ(StateOf(session), StateOf(part));
  EXPECT_FALSE(session.IsTyping());
  // The stroke now last is the last one struck, as its record struck again shows.
  const std::optional<StrokeRecord> last = session.LastStroke();
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->key, keys[TSession::kKeysPerStep - 1]);
  TSession beforeLast(WindowModes(kEncipher));
  StrikeAll(beforeLast, std::vector<std::int8_t>(keys.begin(), keys.begin() + TSession::kKeysPerStep - 1));
  EXPECT_EQ(last->trace.positionsBefore, beforeLast.Machine().Positions());
  session.Undo();
  EXPECT_EQ(StateOf(session), before);
}

// A key struck while the text is being typed (the link's) comes after the text, and a
// second text waits for nothing: it is not typed.
TEST(TypedTextTest, KeysStruckWhileTypingFollowTheText) {
  const std::vector<std::int8_t> keys = LongKeys(TSession::kKeysPerStep + 3);
  const std::int8_t extra = KeysOf("K", kEncipher)[0];
  TSession session(WindowModes(kEncipher));
  session.TypeKeys(keys, [&](std::size_t, std::size_t) {
    EXPECT_TRUE(session.IsTyping());
    session.Strike(extra);
    EXPECT_EQ(session.TypeKeys(KeysOf("ABC", kEncipher)), 0u);
    EXPECT_FALSE(session.Undo());
    return true;
  });
  std::vector<std::int8_t> all = keys;
  all.push_back(extra);
  TSession struck(WindowModes(kEncipher));
  StrikeAll(struck, all);
  EXPECT_EQ(StateOf(session), StateOf(struck));
  EXPECT_EQ(session.NextUndo(), UndoKind::Keystroke);
}

// The faces are told at each step and at the end, not at every key.
TEST(TypedTextTest, ReelFacesHearOnlyTheSteps) {
  TSession session(WindowModes(kEncipher));
  std::array<CountingFace, kReelCount> faces;
  for (int n = 1; n <= kReelCount; ++n) session.Reel(n).SetObserver(&faces[n - 1]);
  const int mirrorsBefore = faces[0].mirrors;
  const std::vector<std::int8_t> keys = LongKeys(2 * TSession::kKeysPerStep + 5);
  session.TypeKeys(keys, [](std::size_t, std::size_t) { return true; });
  for (int n = 1; n <= kReelCount; ++n) EXPECT_EQ(session.Reel(n).GetObserver(), &faces[n - 1]);
  // Each attachment mirrors the six controls once: two steps and the end.
  EXPECT_EQ(faces[0].mirrors - mirrorsBefore, 3 * 6);
  session.Strike(keys[0]);
  EXPECT_GT(faces[1].letters, 3);
}

struct ReadCase {
  const char* name;
  int deCodeMode;
  std::string_view text;
  std::size_t keys;
  std::uint64_t noCap;
  std::uint64_t dead;
  bool notUtf8;
};

// The typing rules skip and count every fault, so that the front end can ask first.
TEST(TypedTextTest, TheTextIsReadByTheModesWithEveryFaultCounted) {
  static constexpr std::array kCases = {
      ReadCase{"all caps", kEncipher, "HELLO WORLD", 11, 0, 0, false},
      ReadCase{"characters that name no cap", kEncipher, "HI! #1", 3, 3, 0, false},
      ReadCase{"dead keys in Decipher", kDecipher, "AB CD", 4, 0, 0, false},
      ReadCase{"the dead 2 in Encipher", kEncipher, "A2B2", 2, 0, 2, false},
      ReadCase{"no UTF-8", kEncipher, "AB\xFF" "C", 2, 0, 0, true},
  };
  for (const ReadCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const TSession session(WindowModes(c.deCodeMode));
    const KeyList list = session.ReadTypedText(c.text);
    EXPECT_EQ(list.keys.size(), c.keys);
    EXPECT_EQ(list.skippedNoCap.count, c.noCap);
    EXPECT_EQ(list.skippedDead.count, c.dead);
    EXPECT_EQ(list.fault.has_value(), c.notUtf8);
  }
  // A text longer than one piece of the reader loses nothing at the seams.
  const std::string longText(200000, 'A');
  EXPECT_EQ(TSession(WindowModes(kEncipher)).ReadTypedText(longText).keys.size(), longText.size());
}

}  // namespace
}  // namespace t406::test
