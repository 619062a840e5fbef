// The key's start: the positions the current key started from, and Back to Key Start.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "KeyGenerator.h"
#include "SessionProbe.h"

namespace t406::test {
namespace {

using Positions = std::array<int, kReelCount>;

// The source is built anew from the same seed at each call. The replay session below calls this
// again and needs the very key that the test applied.
TKeySettings SomeKey() {
  KeySource source(23);
  return RandomKey(source);
}

void Type(TSession& session, std::string_view text) { session.TypeKeys(KeysOf(text, session.Modes().deCodeMode)); }

// What the operator does after applying a key, and where the key then started.
struct StartCase {
  const char* name;
  std::function<void(TSession&)> acts;
  // Runs after the acts and gets the applied key's positions, so a case can name them, give fixed
  // ones or work them out in a second session.
  std::function<Positions(const TSession& session, const Positions& key)> start;
};

TEST(KeyStartTest, TheKeyStartsWhereTheKeyOrTheFirstStrokeAfterAHandSetFoundTheReels) {
  const auto keyPositions = [](const TSession&, const Positions& key) { return key; };
  const std::array<StartCase, 6> cases{{
      {"typing", [](TSession& s) { Type(s, "HELLO WORLD"); }, keyPositions},
      {"a reel turned, nothing typed since", [](TSession& s) { s.SetReelPosition(3, 7); }, keyPositions},
      {"a reel turned, then typing",
       [](TSession& s) {
         // The start moves to where "C" found the reels: after "AB" and the hand set, before "CD"
         // and "E". The replay stops at exactly that point and reads its positions.
         Type(s, "AB");
         s.SetReelPosition(3, 7);
         Type(s, "CD");
         s.Strike(KeysOf("E", kEncipher)[0]);
       },
       [](const TSession&, const Positions&) {
         TSession replay(WindowModes(kEncipher));
         replay.ApplyKey(SomeKey());
         Type(replay, "AB");
         replay.SetReelPosition(3, 7);
         return replay.Machine().Positions();
       }},
      {"a setting changed, then a keystroke",
       [](TSession& s) {
         // SetReel changes how reel 1 is set up but not where it stands, so the keystroke after it
         // does not move the start away from the key's positions.
         s.SetReel(1, ReelSetting{9, 9, 2, 4, 5});
         s.Strike(KeysOf("E", kEncipher)[0]);
       },
       keyPositions},
      {"Rotor Phase, then typing",
       [](TSession& s) {
         Type(s, "AB");
         s.RotorPhase();
         Type(s, "CD");
       },
       [](const TSession&, const Positions&) { return Positions{}; }},
      {"Rotor Phase taken back, then typing",
       [](TSession& s) {
         Type(s, "AB");
         s.RotorPhase();
         s.Undo();
         Type(s, "CD");
       },
       keyPositions},
  }};
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSession session(WindowModes(kEncipher));
    const TKeySettings key = SomeKey();
    session.ApplyKey(key);
    c.acts(session);
    const Positions start = c.start(session, key.positions);
    EXPECT_EQ(session.KeyStart(), start);
    // StartKey must be the session's present key with just the positions exchanged. In the case
    // that changes reel 1, the new setting therefore has to appear in it too.
    TKeySettings startKey = session.Key();
    startKey.positions = start;
    EXPECT_EQ(session.StartKey(), startKey);
  }
}

// Back to Key Start is a Rotor Phase to the key's start: the same text typed again gives
// the same tape; undo brings back the tape, the counters and the reels.
TEST(KeyStartTest, BackToKeyStartTypesTheSameTapeAgainAndIsUndone) {
  TSession session(WindowModes(kEncipher));
  const TKeySettings key = SomeKey();
  session.ApplyKey(key);
  Type(session, "ATTACK AT DAWN");
  const SessionState typed = StateOf(session);
  session.BackToKeyStart();
  EXPECT_EQ(session.Machine().Positions(), key.positions);
  EXPECT_EQ(session.Tape(), "");
  EXPECT_EQ(session.Printer().GetLetterCount(), 0);
  EXPECT_EQ(session.NextUndo(), UndoKind::KeyStart);
  EXPECT_FALSE(session.LastStroke().has_value());
  Type(session, "ATTACK AT DAWN");
  EXPECT_EQ(StateOf(session), typed);
  // The first undo takes back the whole second text as one step, the next one the return to the
  // key's start. What is left is the first typing, with its tape, counters and reels.
  ASSERT_TRUE(session.Undo());
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(StateOf(session), typed);
  EXPECT_EQ(session.KeyStart(), key.positions);
}

}  // namespace
}  // namespace t406::test
