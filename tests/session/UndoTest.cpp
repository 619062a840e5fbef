#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "SessionProbe.h"

namespace t406::test {
namespace {

using Act = std::function<void(TSession&)>;

/// Types a text of several groups, with the counters part way through a group: one step
/// for undo.
void Prepared(TSession& session) { session.TypeKeys(KeysOf("WE MEET AT NOON BY THE OLD MILL", kEncipher)); }

struct UndoCase {
  const char* name;
  Act act;
  UndoKind kind;
  const char* words;  ///< the undo entry's name
};

const std::array<UndoCase, 6>& UndoCases() {
  static const std::array<UndoCase, 6> cases{{
      {"a keystroke", [](TSession& s) { s.Strike(KeysOf("Q", kEncipher)[0]); }, UndoKind::Keystroke, "Undo Keystroke"},
      {"a typed text", [](TSession& s) { s.TypeKeys(KeysOf("SEND MORE MEN", kEncipher)); }, UndoKind::TypedText,
       "Undo Typed Text"},
      {"the rotor phase reset", [](TSession& s) { s.RotorPhase(); }, UndoKind::RotorPhase, "Undo Rotor Phase"},
      {"a cleared tape", [](TSession& s) { s.ClearTape(); }, UndoKind::ClearTape, "Undo Clear Tape"},
      {"a counter reset", [](TSession& s) { s.ResetCounters(); }, UndoKind::CounterReset, "Undo Counter Reset"},
      {"back to the key's start", [](TSession& s) { s.BackToKeyStart(); }, UndoKind::KeyStart,
       "Undo Back to Key Start"},
  }};
  return cases;
}

// Undo is a run that never made the act: tape, counters, figure shift and reels.
TEST(UndoTest, UndoBringsBackTheStateBeforeTheAct) {
  for (const UndoCase& c : UndoCases()) {
    SCOPED_TRACE(c.name);
    TSession session(WindowModes(kEncipher));
    Prepared(session);
    const SessionState before = StateOf(session);
    const std::size_t steps = session.UndoSteps();
    c.act(session);
    EXPECT_NE(StateOf(session), before);
    EXPECT_EQ(session.NextUndo(), c.kind);
    EXPECT_STREQ(UndoWords(session.NextUndo()), c.words);
    Probe probe;
    session.SetListener(&probe);
    probe.tape = session.Tape();
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(StateOf(session), before);
    EXPECT_EQ(session.UndoSteps(), steps);
    EXPECT_EQ(probe.tape, before.tape);
    EXPECT_EQ(probe.groupCount, before.groupCount);
    EXPECT_EQ(probe.letterCount, before.letterCount);
    EXPECT_EQ(probe.strokes, 1);
  }
}

TEST(UndoTest, UndoGoesBackAsFarAsAsked) {
  TSession session(WindowModes(kEncipher));
  std::vector<SessionState> states{StateOf(session)};
  for (const UndoCase& c : UndoCases()) {
    Prepared(session);
    states.push_back(StateOf(session));
    c.act(session);
    states.push_back(StateOf(session));
  }
  states.pop_back();
  while (!states.empty()) {
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(StateOf(session), states.back()) << states.size();
    states.pop_back();
  }
  EXPECT_FALSE(session.Undo());
  EXPECT_EQ(StateOf(session), StateOf(TSession(WindowModes(kEncipher))));
}

// A wrongly struck key goes and the right one takes its place, as if never mistyped.
TEST(UndoTest, UndoMendsAMistypedKey) {
  TSession mended(WindowModes(kEncipher));
  StrikeAll(mended, KeysOf("RETREA", kEncipher));
  mended.Strike(KeysOf("X", kEncipher)[0]);
  mended.Undo();
  StrikeAll(mended, KeysOf("T", kEncipher));
  TSession straight(WindowModes(kEncipher));
  StrikeAll(straight, KeysOf("RETREAT", kEncipher));
  EXPECT_EQ(StateOf(mended), StateOf(straight));
}

struct ForgetCase {
  const char* name;
  Act act;
  bool forgets;
};

TEST(UndoTest, ActsThatChangeWhatTheStrokesMeantForgetTheHistory) {
  static const std::array<ForgetCase, 9> cases{{
      {"another Ciphering Mode", [](TSession& s) { s.SetMode(ModeSelector::DeCodeMode, kDecipher); }, true},
      {"another Printing Mode", [](TSession& s) { s.SetMode(ModeSelector::PrintingMode, kMixed); }, true},
      {"the same mode chosen again", [](TSession& s) { s.SetMode(ModeSelector::DeCodeMode, kEncipher); }, false},
      {"a reel turned", [](TSession& s) { s.SetReelPosition(3, 12); }, true},
      {"a reel's setting", [](TSession& s) { s.SetReel(3, ReelSetting{1, 1, 2, 0, 0}); }, true},
      {"a reel's direction", [](TSession& s) { s.SetReelDirection(3, pUp); }, true},
      {"a reel changed on its face", [](TSession& s) { s.ReelChangedByOperator(); }, true},
      {"a key applied", [](TSession& s) { s.ApplyKey(TKeySettings{}); }, true},
      {"a tape taken", [](TSession& s) { s.TakeTape(); }, true},
  }};
  for (const ForgetCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSession session(WindowModes(kEncipher));
    Prepared(session);
    ASSERT_GT(session.UndoSteps(), 0u);
    const std::size_t steps = session.UndoSteps();
    c.act(session);
    EXPECT_EQ(session.UndoSteps(), c.forgets ? 0u : steps);
  }
}

TEST(UndoTest, NothingIsTakenBackWhereNothingWasDone) {
  TSession session(WindowModes(kEncipher));
  EXPECT_FALSE(session.NextUndo().has_value());
  EXPECT_STREQ(UndoWords(session.NextUndo()), "Undo");
  EXPECT_FALSE(session.Undo());
  session.ClearTape();  // an empty tape: nothing to clear, nothing to undo
  EXPECT_FALSE(session.NextUndo().has_value());
}

// The stroke now last after an undo is the one before the undone act.
TEST(UndoTest, TheLastStrokeFollowsUndo) {
  TSession session(WindowModes(kEncipher));
  const std::vector<std::int8_t> keys = KeysOf("ABC", kEncipher);
  StrikeAll(session, keys);
  ASSERT_EQ(session.LastStroke()->key, keys[2]);
  session.Undo();
  EXPECT_EQ(session.LastStroke()->key, keys[1]);
  session.ResetCounters();
  EXPECT_EQ(session.LastStroke()->key, keys[1]);
  session.RotorPhase();
  EXPECT_FALSE(session.LastStroke().has_value());
  session.Undo();
  EXPECT_EQ(session.LastStroke()->key, keys[1]);
}

// A long run of keystrokes is taken back key by key, each undo bringing back the state
// and the last stroke before that key, and the run can go on from anywhere within it.
TEST(UndoTest, ALongRunIsTakenBackKeyByKey) {
  std::string text;
  while (text.size() < 3000) text += "WE MEET AT NOON BY THE OLD MILL ";
  const std::vector<std::int8_t> keys = KeysOf(text, kEncipher);
  TSession session(WindowModes(kEncipher));
  std::vector<SessionState> states{StateOf(session)};
  for (const std::int8_t key : keys) {
    session.Strike(key);
    states.push_back(StateOf(session));
  }
  ASSERT_EQ(session.UndoSteps(), keys.size());
  for (std::size_t struck = keys.size(); struck > 0; --struck) {
    ASSERT_EQ(session.LastStroke()->key, keys[struck - 1]) << struck;
    ASSERT_TRUE(session.Undo()) << struck;
    ASSERT_EQ(StateOf(session), states[struck - 1]) << struck;
    ASSERT_EQ(session.UndoSteps(), struck - 1);
    // Half way back, strike the same keys again and go on taking them back.
    if (struck == keys.size() / 2) {
      for (std::size_t k = struck - 1; k < keys.size(); ++k) session.Strike(keys[k]);
      ASSERT_EQ(StateOf(session), states.back());
      for (std::size_t k = keys.size(); k > struck - 1; --k) ASSERT_TRUE(session.Undo());
      ASSERT_EQ(StateOf(session), states[struck - 1]);
    }
  }
  EXPECT_FALSE(session.Undo());
  EXPECT_FALSE(session.LastStroke().has_value());
}

}  // namespace
}  // namespace t406::test
