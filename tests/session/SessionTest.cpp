/*
 * Checks a session against independent ways of reaching the same result: a machine and a printer
 * driven by hand, or a second session given the same keys by another route. Text becomes key
 * numbers through KeysOf, is struck, and the resulting tape, counters, figure shift and positions
 * are compared as one SessionState. Where notifications matter, a Probe is attached before the act
 * and builds its own picture from the calls it hears, so a lost or doubled call shows up as a
 * difference. The modes used to read a text must match those it is struck in, as they decide which
 * keys are live.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <span>
#include <string>

#include "KeyEnableTable.h"
#include "SessionProbe.h"

namespace t406::test {
namespace {

constexpr std::string_view kText = "ATTACK AT DAWN FROM THE NORTH RIDGE";

/// A machine and printer driven by hand, as a front end drove them before the session.
SessionState StruckByHand(const TMachineModes& modes, const TKeySettings* key, const std::vector<std::int8_t>& keys) {
  TCipherMachine machine;
  // The start settings come first and the key is laid over them; with a null key the machine stays
  // as it starts, like a session to which no key was applied.
  machine.ApplyStartSettings();
  if (key != nullptr) ApplyKeySettings(machine, *key);
  machine.UpdateModeIndex(modes.mode30_10, modes.specialMode);
  TPrinter printer;
  for (const std::int8_t k : keys) {
    // The machine hands its results to the callback, which prints them at once, so the printer
    // sees them in the order the machine gives them.
    machine.BitBtn12Click(k, modes.deCodeMode, [&](std::int16_t v) {
      printer.PrintResult(v, modes.deCodeMode, modes.printingMode, modes.groups5Mode);
    });
  }
  return {printer.Tape(), printer.GetGroupCount(), printer.GetLetterCount(), printer.GetFigureShift(),
          machine.Positions()};
}

// The multipliers spread the values so that the reels differ from one another, and the remainders
// keep them in range. For n = 3 the setting is {9, 2, 2, 3, 9} and the position is (51 + 4) % 30 =
// 25.
TKeySettings SomeKey() {
  TKeySettings key;
  for (int n = 0; n < kReelCount; ++n) {
    key.reels[n] = ReelSetting{(n * 3) % 10, (n * 7 + 1) % 10, 1 + n % 2, (n * 11) % 30, (n * 13) % 30};
    key.positions[n] = (n * 17 + 4) % 30;
  }
  return key;
}

// With no key applied, the session's key and its key start must both be read from the machine's
// own start settings, and there is nothing to undo.
TEST(SessionTest, StartsAsTheMachineStarts) {
  const TSession session(WindowModes());
  TCipherMachine start;
  start.ApplyStartSettings();
  EXPECT_EQ(session.Machine().Positions(), start.Positions());
  EXPECT_EQ(session.Key(), KeySettingsOf(start));
  EXPECT_EQ(session.KeyStart(), start.Positions());
  EXPECT_EQ(session.Tape(), "");
  EXPECT_EQ(session.Printer().GroupCountText(), "000");
  EXPECT_EQ(session.Printer().LetterCountText(), "0");
  EXPECT_FALSE(session.NextUndo().has_value());
  EXPECT_EQ(session.EnableRow(), 0);
}

// The modes are filled by place: decode mode, 30 letters or 10 numerals, special mode, printing
// mode, groups of five. An item put in the wrong place would quietly test another mode.
struct ModesCase {
  const char* name;
  TMachineModes modes;
};

static const std::array kModesCases = {
    ModesCase{"encipher letters grouped", {kEncipher, k30Letters, kRus, kLetters, kGroupsOn}},
    ModesCase{"decipher mixed", {kDecipher, k30Letters, kRus, kMixed, kGroupsOff}},
    ModesCase{"encipher numerals numbers", {kEncipher, k10Numerals, kRus, kNumbers, kGroupsOn}},
    ModesCase{"encipher latin", {kEncipher, k30Letters, kLat, kLetters, kGroupsOn}},
    ModesCase{"plain text mixed", {kPlainText, k30Letters, kRus, kMixed, kGroupsOn}},
};

// Every mode reaches the machine and the printer: the session prints what a machine and
// a printer driven by hand print, under a key and without one.
TEST(SessionTest, StrikesAsTheMachineAndPrinterDo) {
  const TKeySettings key = SomeKey();
  for (const ModesCase& c : kModesCases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::int8_t> keys = KeysOf(kText, c.modes.deCodeMode, c.modes.mode30_10);
    // With no keys both sides would print nothing and compare equal, so an empty list has to fail
    // here.
    ASSERT_FALSE(keys.empty());
    TSession plain(c.modes);
    StrikeAll(plain, keys);
    EXPECT_EQ(StateOf(plain), StruckByHand(c.modes, nullptr, keys));
    TSession keyed(c.modes);
    keyed.ApplyKey(key);
    StrikeAll(keyed, keys);
    EXPECT_EQ(StateOf(keyed), StruckByHand(c.modes, &key, keys));
  }
}

// The sender prints in groups, but a space is no key and no fault when read for Decipher, so the
// gaps drop out. The receiver has groups off, or its tape would hold spaces that the plain text
// lacks.
TEST(SessionTest, DecipheringUnderTheSameKeyGivesThePlainTextBack) {
  constexpr std::string_view kPlain = "ATTACKATDAWNFROMTHENORTHRIDGE";
  const TKeySettings key = SomeKey();
  TSession sender(WindowModes(kEncipher));
  sender.ApplyKey(key);
  StrikeAll(sender, KeysOf(kPlain, kEncipher));
  TMachineModes receiving = WindowModes(kDecipher);
  receiving.groups5Mode = kGroupsOff;
  TSession receiver(receiving);
  receiver.ApplyKey(key);
  StrikeAll(receiver, KeysOf(sender.Tape(), kDecipher));
  // Without this check, a machine that left the text unchanged would also pass the comparison
  // below.
  EXPECT_NE(sender.Tape().substr(0, 5), kPlain.substr(0, 5));
  EXPECT_EQ(receiver.Tape(), kPlain);
}

// A stroke in Plain text leaves the reels where they started, while the same letter in Encipher
// moves them. The positions thus show which mode the machine really used.
TEST(SessionTest, ChangingTheModeChangesWhatIsStruck) {
  TSession session(WindowModes(kPlainText));
  session.Strike(KeysOf("A", kPlainText)[0]);
  EXPECT_EQ(session.Machine().Positions(), TSession(WindowModes()).Machine().Positions());
  session.SetMode(ModeSelector::DeCodeMode, kEncipher);
  EXPECT_EQ(session.Modes().deCodeMode, kEncipher);
  session.Strike(KeysOf("A", kEncipher)[0]);
  EXPECT_NE(session.Machine().Positions(), TSession(WindowModes()).Machine().Positions());
}

// The listener's own picture, built from what it heard, is the session's.
TEST(SessionTest, TheListenerHearsEveryChange) {
  TSession session(WindowModes(kEncipher));
  Probe probe;
  session.SetListener(&probe);
  for (const std::int8_t key : KeysOf(kText, kEncipher)) {
    const std::array<int, kReelCount> before = session.Machine().Positions();
    probe.moved.clear();
    session.Strike(key);
    // Bit n stands for reel n + 1: if reels 1 and 4 step, the mask is 1 + 8 = 9. A stroke must
    // report its moves in one call, or make no call if no reel moved.
    std::uint16_t expected = 0;
    for (int n = 0; n < kReelCount; ++n) {
      if (session.Machine().Positions()[n] != before[n]) expected = static_cast<std::uint16_t>(expected | 1u << n);
    }
    EXPECT_EQ(probe.moved, expected == 0 ? std::vector<std::uint16_t>{} : std::vector<std::uint16_t>{expected});
  }
  EXPECT_EQ(probe.tape, session.Tape());
  EXPECT_EQ(probe.groupCount, session.Printer().GetGroupCount());
  EXPECT_EQ(probe.letterCount, session.Printer().GetLetterCount());
  EXPECT_EQ(probe.strokes, static_cast<int>(KeysOf(kText, kEncipher).size()));
  session.ClearTape();
  // Clearing is heard as a single cut to length 0. The undo after it has to send the lost text
  // again, or the probe's tape would stay empty.
  EXPECT_EQ(probe.cuts, std::vector<std::size_t>{0});
  EXPECT_EQ(probe.tape, "");
  session.Undo();
  EXPECT_EQ(probe.tape, session.Tape());
  EXPECT_FALSE(probe.tape.empty());
}

// An empty rows list means that the listener must hear nothing, either because the item was
// already set or because that mode has no say in which caps are live.
struct LiveCase {
  const char* name;
  ModeSelector selector;
  int item;
  std::vector<int> rows;  ///< the enable rows heard
};

// From "Encipher" with "30 letters" (row 1).
static const std::array kLiveCases = {
    LiveCase{"to Decipher", ModeSelector::DeCodeMode, kDecipher, {2}},
    LiveCase{"to Plain text", ModeSelector::DeCodeMode, kPlainText, {0}},
    LiveCase{"to 10 numerals", ModeSelector::Mode30_10, k10Numerals, {kNumeralsEnableRow}},
    LiveCase{"the same item again", ModeSelector::DeCodeMode, kEncipher, {}},
    LiveCase{"Printing Mode leaves the caps", ModeSelector::PrintingMode, kNumbers, {}},
    LiveCase{"Special Mode leaves the caps", ModeSelector::SpecialMode, kLat, {}},
};

TEST(SessionTest, ModesDecideTheLiveCaps) {
  for (const LiveCase& c : kLiveCases) {
    SCOPED_TRACE(c.name);
    TSession session(WindowModes(kEncipher));
    Probe probe;
    session.SetListener(&probe);
    session.SetMode(c.selector, c.item);
    EXPECT_EQ(probe.rows, c.rows);
    EXPECT_EQ(session.Modes().Item(c.selector), c.item);
    EXPECT_EQ(session.EnableRow(),
              KeyEnableRowFor(session.Modes().deCodeMode, session.Modes().mode30_10));
  }
}

// 10 numerals gives index 2 although Latin is still selected, so it outranks the special mode.
// Going back to the start modes in one call must bring the index to 0 again.
TEST(SessionTest, SpecialModeSetsTheModeIndex) {
  TSession session(WindowModes(kEncipher));
  session.SetMode(ModeSelector::SpecialMode, kLat);
  EXPECT_EQ(session.Machine().GetModeIndex(), 1);
  session.SetMode(ModeSelector::Mode30_10, k10Numerals);
  EXPECT_EQ(session.Machine().GetModeIndex(), 2);
  session.SetModes(WindowModes(kEncipher));
  EXPECT_EQ(session.Machine().GetModeIndex(), 0);
}

TEST(SessionTest, AnAppliedKeyIsWhereTheKeyStarts) {
  TSession session(WindowModes(kEncipher));
  Probe probe;
  session.SetListener(&probe);
  const TKeySettings key = SomeKey();
  session.ApplyKey(key);
  EXPECT_EQ(session.Key(), key);
  EXPECT_EQ(session.KeyStart(), key.positions);
  // The whole key is told in one call: 0x3FF has bits 0 to 9 set, one for each of the ten reels.
  EXPECT_EQ(probe.moved, std::vector<std::uint16_t>{0x3FF});
  StrikeAll(session, KeysOf(kText, kEncipher));
  EXPECT_NE(session.Machine().Positions(), key.positions);
  EXPECT_EQ(session.KeyStart(), key.positions);
}

// The acts number reels from 1, while the key's array and the mask bits count from 0: reel 7 is
// reels[6] and bit 6. Reel 11 is out of range, and key numbers run from 0 to 30, so 31 and -1
// throw.
TEST(SessionTest, ReelActsSetOneReelAndTellIt) {
  TSession session(WindowModes(kEncipher));
  Probe probe;
  session.SetListener(&probe);
  session.SetReelPosition(4, 17);
  EXPECT_EQ(session.Machine().Reel(4).GetIndexActCipher(), 17);
  const ReelSetting setting{9, 2, 2, 5, 6};
  session.SetReel(7, setting);
  EXPECT_EQ(session.Key().reels[6], setting);
  session.SetReelDirection(1, pUp);
  EXPECT_EQ(session.Machine().Reel(1).GetDirection(), pUp);
  session.SetReelPosition(4, 17);  // no change: nothing heard
  EXPECT_EQ(probe.moved, (std::vector<std::uint16_t>{1u << 3, 1u << 6, 1u << 0}));
  EXPECT_THROW(session.SetReelPosition(11, 0), std::out_of_range);
  EXPECT_THROW(session.Strike(31), std::out_of_range);
  EXPECT_THROW(session.Strike(-1), std::out_of_range);
}

TEST(SessionTest, ATracedStrokeIsTheStrokeStruckAgain) {
  TSession session(WindowModes(kEncipher));
  StrikeAll(session, KeysOf("HELLO", kEncipher));
  ASSERT_EQ(session.TracedStroke(), nullptr);
  // A copy, so it outlives the Undo below. The session keeps a last stroke even with tracing off,
  // while TracedStroke stays null.
  const std::optional<StrokeRecord> again = session.LastStroke();
  ASSERT_TRUE(again.has_value());
  // Undo puts the reels and the printer back to where they were before the last key. Striking that
  // key again with tracing on must then give the same positions, result, print and steps.
  session.Undo();
  session.SetTracing(true);
  session.Strike(again->key);
  ASSERT_NE(session.TracedStroke(), nullptr);
  const StrokeRecord& traced = *session.TracedStroke();
  EXPECT_EQ(traced.key, again->key);
  EXPECT_EQ(traced.trace.positionsBefore, again->trace.positionsBefore);
  EXPECT_EQ(traced.trace.result, again->trace.result);
  EXPECT_EQ(traced.printed.Appended(), again->printed.Appended());
  EXPECT_EQ(traced.printed.letterCount, again->printed.letterCount);
  EXPECT_EQ(traced.steps.stepped, again->steps.stepped);
  EXPECT_FALSE(traced.trace.forward.empty());
  // A cleared tape leaves the last stroke; the rotor phase reset ends it.
  session.ClearTape();
  EXPECT_NE(session.TracedStroke(), nullptr);
  session.RotorPhase();
  EXPECT_EQ(session.TracedStroke(), nullptr);
  EXPECT_FALSE(session.LastStroke().has_value());
}

// The tool's session: no undo, the tape taken in pieces, and the digit reading's second
// printer printing in "Letters".
TEST(SessionTest, ARunTakesItsTapeInPieces) {
  const TMachineModes modes{kEncipher, k10Numerals, kRus, kNumbers, kGroupsOn};
  const std::vector<std::int8_t> keys = KeysOf("0123456789876543210", kEncipher, k10Numerals);
  // The first option turns undo off and the second adds the letter printer. The run keeps its keys
  // as Numbers on the main tape and as Letters on the other.
  TSession run(modes, SessionOptions{false, true});
  std::string tape;
  std::string letters;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    run.Strike(keys[i]);
    // Taking after every fourth key cuts across the groups of five, so the spacing must carry on
    // over a take. Up to three keys are left for the takes after the loop.
    if (i % 4 == 3) {
      tape += run.TakeTape();
      letters += run.TakeLetterTape();
    }
  }
  tape += run.TakeTape();
  letters += run.TakeLetterTape();
  EXPECT_EQ(run.Tape(), "");
  EXPECT_FALSE(run.NextUndo().has_value());
  EXPECT_FALSE(run.Undo());

  TSession whole(modes);
  StrikeAll(whole, keys);
  EXPECT_EQ(tape, whole.Tape());
  // Taking the tape away must not restart the counters.
  EXPECT_EQ(run.Printer().GetLetterCount(), whole.Printer().GetLetterCount());
  TMachineModes letterModes = modes;
  letterModes.printingMode = kLetters;
  TSession letterSession(letterModes);
  StrikeAll(letterSession, keys);
  EXPECT_EQ(letters, letterSession.Tape());
  EXPECT_NE(letters, tape);
  // A session made without the second printer has no letter tape and gives an empty one.
  EXPECT_EQ(TSession(modes).TakeLetterTape(), "");
}

}  // namespace
}  // namespace t406::test

namespace t406::test {
namespace {

// Keys struck together print, count and step as keys struck one by one, whether they
// go to the machine as one run (the tool's plain session) or key by key (undo, a trace
// or a listener wants each); a key that is none stops them after the keys before it.
TEST(SessionTest, KeysStruckTogetherAreKeysStruckOneByOne) {
  struct Case {
    TMachineModes modes;
    SessionOptions options;
    bool tracing;
    bool listening;
  };
  // The options are undo and letter tape, followed by tracing and listening. The first four cases
  // have undo, tracing and listening all off; each of the last three turns on exactly one of them.
  const std::vector<Case> cases = {
      {{kEncipher, k30Letters, kRus, kLetters, kGroupsOn}, {false, false}, false, false},
      {{kDecipher, k30Letters, kLat, kMixed, kGroupsOff}, {false, false}, false, false},
      {{kEncipher, k10Numerals, kRus, kNumbers, kGroupsOn}, {false, true}, false, false},
      {{kPlainText, k30Letters, kRus, kMixed, kGroupsOn}, {false, false}, false, false},
      {{kEncipher, k30Letters, kLat, kLetters, kGroupsOn}, {true, false}, false, false},
      {{kDecipher, k10Numerals, kRus, kMixed, kGroupsOn}, {false, false}, true, false},
      {{kEncipher, k30Letters, kRus, kLetters, kGroupsOn}, {false, false}, false, true},
  };
  // A fixed start value gives the same keys on every run. The unsigned product wraps at 32 bits by
  // rule, the upper half is used because the low bits of such a generator repeat quickly, and % 31
  // covers the key numbers 0 to 30. The first state is 1350603031, its upper half 20608, and the
  // first key 24.
  std::uint32_t state = 406;
  std::vector<std::int8_t> keys(5000);
  for (std::int8_t& key : keys) {
    state = state * 1103515245u + 12345u;
    key = static_cast<std::int8_t>((state >> 16) % 31);
  }
  for (std::size_t c = 0; c < cases.size(); ++c) {
    SCOPED_TRACE(testing::Message() << "case " << c);
    const Case& test = cases[c];
    TSession together(test.modes, test.options);
    TSession oneByOne(test.modes, test.options);
    Probe heard;
    for (TSession* session : {&together, &oneByOne}) {
      // The maze side is set on the reel itself, not through a session act, so
      // ReelChangedByOperator follows to tell the session. Both sessions get the same changes
      // before a key is struck.
      session->Reel(3).SetWiringMazeModulSide(2);
      session->ReelChangedByOperator();
      session->SetReelPosition(7, 11);
      session->SetTracing(test.tracing);
    }
    // Attached while the tape is still empty, so what the probe hears can be compared with the
    // whole tape.
    if (test.listening) together.SetListener(&heard);
    // Two calls, so that reels, groups and counters must carry over from one run to the next.
    together.StrikeKeys(std::span(keys).first(2500));
    together.StrikeKeys(std::span(keys).subspan(2500));
    StrikeAll(oneByOne, keys);
    EXPECT_EQ(StateOf(together), StateOf(oneByOne));
    EXPECT_EQ(together.TakeLetterTape(), oneByOne.TakeLetterTape());
    EXPECT_EQ(together.LastStroke().has_value(), oneByOne.LastStroke().has_value());
    // Keys struck together must leave as many undo steps as single strokes do, unlike a typed
    // text, which is one step.
    EXPECT_EQ(together.UndoSteps(), oneByOne.UndoSteps());
    if (test.listening) {
      EXPECT_EQ(heard.tape, together.Tape());
    }

    // 31 is no key. The two keys before it must have taken effect when the exception arrives and
    // keys[2] must not, so the other session strikes just those two to match.
    const std::vector<std::int8_t> stopped = {keys[0], keys[1], 31, keys[2]};
    EXPECT_THROW(together.StrikeKeys(stopped), std::out_of_range);
    oneByOne.Strike(keys[0]);
    oneByOne.Strike(keys[1]);
    EXPECT_EQ(StateOf(together), StateOf(oneByOne));
  }
}

}  // namespace
}  // namespace t406::test
