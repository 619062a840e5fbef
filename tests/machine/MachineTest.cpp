/*
 * Tests the whole machine: coding a key through the reel stack, stepping the reels afterwards, and
 * the trace and step report that describe both. Known messages from the start settings fix exact
 * results, while machines drawn from fixed seeds check general rules, such as deciphering undoing
 * enciphering and the signal walk agreeing with the full stack map. A keystroke is coded at the
 * current positions before the reels step, so tests that compare two machines must start both from
 * the same state and strike the same number of keys.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "MachineFixture.h"

namespace t406 {
namespace {

using test::KeyOf;
using test::kKeyLetters;
using test::StartMachine;
using test::Strike;
using Positions = std::array<int, 10>;

// The expected map holds each number from 0 to 29 once: in the start state the ten reels together
// still form a permutation.
TEST(Machine, StackMapAtTheStartPositions) {
  const TCipherMachine machine = StartMachine();
  const TCipherMachine::StackMap expected = {7,  1,  15, 4,  8,  12, 11, 23, 25, 18, 9,  5,  21, 13, 28,
                                             17, 26, 27, 3,  6,  20, 0,  24, 22, 16, 10, 2,  14, 19, 29};
  EXPECT_EQ(machine.BuildStackMap(), expected);
}

struct Example {
  const char* name;
  int mode30_10, special, deCodeMode;
  const char* keys;
  const char* results;
  Positions positions;  // all zero: not checked
};

TEST(Machine, WorkedExamplesFromTheStartSettings) {
  // Reels 2 and 9 step on each coded key, so their positions show the message length: 11 keys take
  // reel 2 up from 0 to 19 and reel 9 down from 0 to 11. A space comes back as '2' because it is
  // coded as key 29. The numeral pair uses different special modes on purpose, since the special
  // mode has no effect there.
  static constexpr std::array<Example, 7> examples = {{
      {"encipher RUS", k30Letters, kRus, kEncipher, "HELLO_WORLD", "JNKZXE8L5UA", {0, 19, 1, 23, 2, 27, 9, 28, 11, 28}},
      {"decipher RUS", k30Letters, kRus, kDecipher, "JNKZXE8L5UA", "HELLO2WORLD", {0, 19, 1, 23, 2, 27, 9, 28, 11, 28}},
      {"encipher LAT", k30Letters, kLat, kEncipher, "HELLO_WORLD", "JIKZDEGWGUA", {}},
      {"decipher LAT", k30Letters, kLat, kDecipher, "JIKZDEGWGUA", "HELLO2WORLD", {}},
      {"LAT: C has no contact", k30Letters, kLat, kEncipher, "CAB", "*75", {0, 27, 0, 29, 0, 0, 2, 0, 3, 0}},
      {"encipher numerals", k10Numerals, kRus, kEncipher, "FAUZGHNEQI", "HAHANIFZIG", {0, 20, 1, 23, 2, 27, 8, 28, 10, 28}},
      {"decipher numerals", k10Numerals, kLat, kDecipher, "HAHANIFZIG", "FAUZGHNEQI", {0, 20, 1, 23, 2, 27, 8, 28, 10, 28}},
  }};
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    TCipherMachine machine = StartMachine(e.mode30_10, e.special);
    EXPECT_EQ(Strike(machine, e.keys, e.deCodeMode), e.results);
    if (e.positions != Positions{}) {
      EXPECT_EQ(machine.Positions(), e.positions);
    }
  }
}

TEST(Machine, PlainTextPassesTheKeyOnAndNothingSteps) {
  TCipherMachine machine = StartMachine(k10Numerals, kLat);
  for (int key = 0; key <= 30; ++key) {
    // No key prints -2, so a callback that was not called cannot pass for a result, not even for
    // the -1 of a key without contact.
    int printed = -2;
    machine.BitBtn12Click(key, kPlainText, [&printed](std::int16_t v) { printed = v; });
    EXPECT_EQ(printed, key);
  }
  EXPECT_EQ(machine.Positions(), Positions{});
}

TEST(Machine, SpaceBarIsCodedAsKey29AndNoContactStillSteps) {
  TCipherMachine space = StartMachine();
  TCipherMachine key29 = StartMachine();
  EXPECT_EQ(Strike(space, "_", kEncipher), Strike(key29, "2", kEncipher));

  TCipherMachine lat = StartMachine(k30Letters, kLat);
  EXPECT_EQ(Strike(lat, "C", kEncipher), "*");
  // Stepping does not depend on the result. If a dead key left the reels still, sender and
  // receiver would lose step with each other.
  EXPECT_NE(lat.Positions(), Positions{});
}

TEST(Machine, ATracedKeystrokeKeepsTheRoadAndReportsTheSteps) {
  for (int deCodeMode : {kEncipher, kDecipher}) {
    SCOPED_TRACE(deCodeMode);
    TCipherMachine traced = StartMachine(k30Letters, kLat);
    TCipherMachine reference = StartMachine(k30Letters, kLat);
    for (char letter : std::string_view("HELLO_WORLD_CAB")) {
      SCOPED_TRACE(letter);
      const int key = KeyOf(letter);
      CipherTrace expectedTrace;
      // The reference does by hand what BitBtn12Click does in one call: replace the space bar by
      // key 29, code at the present positions, then step. Stepping first would code the key at the
      // wrong positions.
      const int expected = reference.CipherKeyTraced(key == 30 ? 29 : key, deCodeMode, expectedTrace);
      const StepReport expectedSteps = reference.StepReelStack();
      CipherTrace trace;
      int printed = -2;
      const StepReport steps = traced.BitBtn12Click(key, deCodeMode, [&printed](std::int16_t v) { printed = v; }, &trace);
      EXPECT_EQ(printed, expected);
      EXPECT_EQ(trace.key, key == 30 ? 29 : key);
      EXPECT_EQ(trace.result, expected);
      EXPECT_EQ(trace.forward.size(), expectedTrace.forward.size());
      EXPECT_EQ(trace.backward.size(), expectedTrace.backward.size());
      EXPECT_EQ(steps.stepped, expectedSteps.stepped);
      EXPECT_EQ(steps.evenHeldBy, expectedSteps.evenHeldBy);
      EXPECT_EQ(steps.oddHeldBy, expectedSteps.oddHeldBy);
      EXPECT_EQ(traced.Positions(), reference.Positions());
    }
  }
  // In plain text nothing is coded, so the trace keeps its initial key of -1 and an empty road,
  // and no reel is reported as stepped.
  TCipherMachine plain = StartMachine();
  CipherTrace trace;
  const StepReport steps = plain.BitBtn12Click(KeyOf('H'), kPlainText, [](std::int16_t) {}, &trace);
  EXPECT_EQ(steps.stepped, 0);
  EXPECT_EQ(trace.key, -1);
  EXPECT_TRUE(trace.forward.empty());
}

// The first key of the start state, H in "Encipher": reel 2 holds the even chain with the pin
// it senses going up (position 0 + 17), reel 7 the odd chain with the pin it senses going
// down (0 + 20), so reels 2, 7 and 9 step.
TEST(Machine, TheTraceKeepsTheStateBeforeTheStrokeAndTheStepsThePinsThatHeld) {
  TCipherMachine machine = StartMachine();
  CipherTrace trace;
  const StepReport steps = machine.BitBtn12Click(KeyOf('H'), kEncipher, [](std::int16_t) {}, &trace);
  EXPECT_EQ(trace.positionsBefore, Positions{});
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(trace.directions[n - 1], n % 2 == 1 ? pDown : pUp) << n;
  // Reel n is bit n - 1 of the mask, so reels 2, 7 and 9 give 2 + 64 + 256 = 322.
  EXPECT_EQ(steps.stepped, (1u << 1) | (1u << 6) | (1u << 8));
  EXPECT_EQ(steps.evenHeldBy, 2);
  EXPECT_EQ(steps.evenHeldPin, 17);
  EXPECT_EQ(steps.oddHeldBy, 7);
  EXPECT_EQ(steps.oddHeldPin, 20);
  // Reel 2 goes up and wraps from 0 to 29; reels 7 and 9 go down, from 0 to 1.
  EXPECT_EQ(machine.Positions(), (Positions{0, 29, 0, 0, 0, 0, 1, 0, 1, 0}));
}

/// A machine with every reel setting and position drawn at random.
TCipherMachine RandomMachine(std::mt19937& random, int modeIndex) {
  TCipherMachine machine = StartMachine(modeIndex == 2 ? k10Numerals : k30Letters, modeIndex == 1 ? kLat : kRus);
  // One generator serves all draws, so adding, removing or reordering a draw changes all later
  // machines of a test, and with them the counts that some tests compare with a minimum.
  auto draw = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int n = 1; n <= 10; ++n) {
    TCipherReel& reel = machine.Reel(n);
    reel.SetReelSeries(draw(2) ? p6K : p3K);
    reel.SetIndexReelName(draw(10));
    reel.SetIndexWiringMazeModulName(draw(10));
    reel.SetWiringMazeModulSide(1 + draw(2));
    reel.SetOuterRimShift(draw(30));
    reel.SetWiringMazeShift(draw(30));
    reel.SetIndexActCipher(draw(30));
    reel.SetDirection(draw(2) ? pUp : pDown);
  }
  return machine;
}

/// The keys that have a contact in a mode index.
std::string LiveKeys(int modeIndex) {
  // Index 0 has 30 live keys, index 1 has 26 (C, X, 8 and Y are missing) and index 2 has ten. The
  // space bar is left out because it would decipher as '2' and spoil a round trip.
  static constexpr std::array<const char*, 3> keys = {"FADULT5PBRKVZJGHCNE7QWXIOSM8Y2", "FADULT5PBRKVZJGHNE7QWIOSM2",
                                                       "FAUZGHNEQI"};
  return keys[static_cast<std::size_t>(modeIndex)];
}

TEST(Machine, DecipherAfterEncipherRestoresTheKeysForRandomSettings) {
  std::mt19937 random(20261230);
  int secondEncipherDiffers = 0;
  for (int round = 0; round < 300; ++round) {
    const int modeIndex = round % 3;
    SCOPED_TRACE(testing::Message() << "round " << round << ", mode index " << modeIndex);
    const TCipherMachine start = RandomMachine(random, modeIndex);
    const std::string live = LiveKeys(modeIndex);
    std::string plain;
    for (int i = 0; i < 40; ++i) plain += live[random() % live.size()];

    // Both machines start as copies of one state. The steps come from pins and positions, not from
    // the key, so the copies pass through the same positions although they are struck with
    // different letters.
    TCipherMachine encipher = start;
    const std::string cipher = Strike(encipher, plain, kEncipher);
    TCipherMachine decipher = start;
    EXPECT_EQ(Strike(decipher, cipher, kDecipher), plain);
    EXPECT_EQ(decipher.Positions(), encipher.Positions());
    TCipherMachine again = start;
    // Enciphering twice is not expected to give the plain text back. The count tolerates a few
    // chance matches, asking for a difference in more than 250 of the 300 rounds.
    secondEncipherDiffers += Strike(again, cipher, kEncipher) != plain;
  }
  EXPECT_GT(secondEncipherDiffers, 250);
}

TEST(Machine, FollowingTheSignalAgreesWithTheFullStackMap) {
  std::mt19937 random(406);
  for (int round = 0; round < 600; ++round) {
    const int modeIndex = round % 3;
    const TCipherMachine machine = RandomMachine(random, modeIndex);
    for (int deCodeMode : {kDecipher, kEncipher}) {
      for (int key = 0; key < 30; ++key) {
        SCOPED_TRACE(testing::Message() << "round " << round << " key " << key << " mode " << deCodeMode);
        CipherTrace trace;
        // The stack map serves as the reference for both the quick and the traced walk, including
        // the -1 of keys that lead nowhere. 600 rounds, two modes and 30 keys make 36,000
        // comparisons.
        const int reference = machine.CipherKeyByStackMap(key, deCodeMode);
        ASSERT_EQ(machine.CipherKey(key, deCodeMode), reference);
        ASSERT_EQ(machine.CipherKeyTraced(key, deCodeMode, trace), reference);
        ASSERT_EQ(trace.result, reference);
        if (reference >= 0) {
          ASSERT_FALSE(trace.forward.empty());
        }
      }
    }
  }
}

// Whatever the settings, the pin that held a chain stands on the holding reel, and a chain
// that nothing held names no pin.
TEST(Machine, TheHeldPinStandsOnTheHoldingReel) {
  std::mt19937 random(17);
  int held = 0;
  for (int round = 0; round < 300; ++round) {
    TCipherMachine machine = RandomMachine(random, round % 3);
    // The copy is needed because stepping turns the holding reel too: the pin that held the chain
    // must be looked up at the position from before the step.
    const TCipherMachine before = machine;
    const StepReport steps = machine.StepReelStack();
    for (const auto& [reel, pin] : {std::pair{steps.evenHeldBy, steps.evenHeldPin}, std::pair{steps.oddHeldBy, steps.oddHeldPin}}) {
      SCOPED_TRACE(testing::Message() << "round " << round << " reel " << reel);
      // Reel 0 means that nothing held the chain, and then the pin must be negative; a real reel
      // must come with a real pin index.
      EXPECT_EQ(reel == 0, pin < 0);
      if (reel == 0) continue;
      ++held;
      EXPECT_EQ(before.Reel(reel).GetLocalBlockPins()[pin], 1);
      EXPECT_TRUE(before.Reel(reel).IsBlockPin());
      EXPECT_EQ(pin, before.Reel(reel).SensingPosition());
    }
  }
  // Guards against an empty pass: with two chains in each of 300 rounds, more than half must
  // really have been held.
  EXPECT_GT(held, 300);
}

TEST(Machine, AKeyCanEncipherToItself) {
  std::mt19937 random(7);
  bool found = false;
  for (int round = 0; round < 200 && !found; ++round) {
    const TCipherMachine machine = RandomMachine(random, 0);
    for (int key = 0; key < 30 && !found; ++key) found = machine.CipherKey(key, kEncipher) == key;
  }
  EXPECT_TRUE(found);
}

TEST(Machine, TraceFollowsLoopBackWiresInLatinMode) {
  TCipherMachine machine = StartMachine(k30Letters, kLat);
  CipherTrace trace;
  int loopBacks = 0;
  for (int key = 0; key < 30; ++key) {
    machine.CipherKeyTraced(key, kEncipher, trace);
    // A road without loops has one forward and one backward pass, 1 + 1 - 2 = 0, so what remains
    // counts the extra passes. With two forward passes it gives 1. A key without a result has
    // nothing subtracted.
    loopBacks += static_cast<int>(trace.forward.size() + trace.backward.size()) - 2 * (trace.result >= 0);
    if (trace.result < 0) continue;
    EXPECT_EQ(trace.forward.front().keyboardContact, trace.keyboardContact);
    // The last forward pass is the one that reaches the reflector, three contacts further on:
    // plate 28 belongs to stack contact (28 + 3) % 30 = 1.
    EXPECT_EQ(trace.forward.back().stack[10], (trace.forward.back().reflectorPlate + 3) % 30);
  }
  EXPECT_GT(loopBacks, 0);
}

TEST(Machine, ReelsWithoutAPermutationEndTheWalkInsteadOfLooping) {
  TCipherMachine machine;  // user-series reels: every contact leaves at 29 - P
  for (int modeIndex = 0; modeIndex < 3; ++modeIndex) {
    machine.UpdateModeIndex(modeIndex == 2 ? k10Numerals : k30Letters, modeIndex == 1 ? kLat : kRus);
    for (int key = 0; key < 30; ++key) {
      // A walk that went round for ever would hang the test here rather than fail it; a walk that
      // ends without a way out gives -1.
      const int result = machine.CipherKey(key, kEncipher);
      EXPECT_GE(result, -1);
      EXPECT_LT(result, 30);
      EXPECT_EQ(result, machine.CipherKeyByStackMap(key, kEncipher));
    }
  }
}

TEST(Machine, ChainsStepPastReelsWhosePinsDoNotBlock) {
  std::mt19937 random(99);
  for (int round = 0; round < 500; ++round) {
    SCOPED_TRACE(round);
    TCipherMachine machine = RandomMachine(random, 0);
    // Eleven entries let the index be the reel number, with entry 0 unused. The pins are read
    // before the step, because turning a reel brings another pin to the sensing place.
    std::array<bool, 11> blocks{};
    for (int n = 1; n <= 10; ++n) blocks[n] = machine.Reel(n).IsBlockPin();
    const Positions before = machine.Positions();
    const StepReport report = machine.StepReelStack();
    std::array<bool, 11> expected{};
    // Reels 2 and 9 step unconditionally. Each further reel needs all earlier ones in its chain
    // not to block: if reel 4 is the first even reel to block, 2 and 4 step while 6, 8 and 10
    // stay.
    expected[2] = expected[9] = true;
    expected[4] = !blocks[2];
    expected[6] = !blocks[2] && !blocks[4];
    expected[8] = !blocks[2] && !blocks[4] && !blocks[6];
    expected[10] = !blocks[2] && !blocks[4] && !blocks[6] && !blocks[8];
    expected[7] = !blocks[9];
    expected[5] = !blocks[9] && !blocks[7];
    expected[3] = !blocks[9] && !blocks[7] && !blocks[5];
    expected[1] = !blocks[9] && !blocks[7] && !blocks[5] && !blocks[3];
    for (int n = 1; n <= 10; ++n) {
      // Adding 29 modulo 30 is one step back without a negative value: position 0 going up becomes
      // 29.
      const int delta = machine.Reel(n).GetDirection() == pDown ? 1 : 29;
      EXPECT_EQ(machine.Positions()[n - 1], expected[n] ? (before[n - 1] + delta) % 30 : before[n - 1]) << n;
      EXPECT_EQ(report.Stepped(n), expected[n]) << n;
    }
    // A chain was held exactly when its last reel stayed put. Pins on reels 10 and 1 hold nothing,
    // since no reel follows them.
    EXPECT_EQ(report.evenHeldBy != 0, !expected[10]);
    EXPECT_EQ(report.oddHeldBy != 0, !expected[1]);
  }
}

/// Notes the reel number each time a reel's face is told to show new letters.
class StepOrder : public ReelObserver {
 public:
  StepOrder(std::vector<int>& log, int reel) : Log(log), Reel(reel) {}
  void Mirror(ReelControl, int) override {}
  void UpdateReelCiphers() override { Log.push_back(Reel); }
  void UpdateBlockPins() override {}
  std::vector<int>& Log;
  int Reel;
};

TEST(Machine, EvenChainStepsFromReel10DownThenOddChainFromReel1Up) {
  TCipherMachine machine;  // user-series reels carry no pins, so every reel steps
  std::vector<int> log;
  std::vector<StepOrder> faces;
  faces.reserve(10);
  for (int n = 1; n <= 10; ++n) faces.emplace_back(log, n);
  // Addresses are taken only after the vector is filled, because growth could move the faces.
  for (int n = 1; n <= 10; ++n) machine.Reel(n).SetObserver(&faces[n - 1]);
  // Drops whatever the faces were told while being attached, so that the log holds the step alone.
  log.clear();
  machine.StepReelStack();
  EXPECT_EQ(log, (std::vector<int>{10, 8, 6, 4, 2, 1, 3, 5, 7, 9}));
  // The faces are destroyed before the machine, which was declared first, so the reels must let go
  // of their pointers here.
  for (int n = 1; n <= 10; ++n) machine.Reel(n).SetObserver(nullptr);
}

TEST(Machine, ModeIndexFollowsCharacterModeBeforeSpecialMode) {
  TCipherMachine machine;
  struct Case { int mode30_10, special, modeIndex; };
  // Character mode 1 gives index 2 with either special mode; the special mode chooses between 0
  // and 1 only in character mode 0.
  for (const Case& c : std::array<Case, 4>{{{0, 0, 0}, {0, 1, 1}, {1, 0, 2}, {1, 1, 2}}}) {
    machine.UpdateModeIndex(c.mode30_10, c.special);
    EXPECT_EQ(machine.GetModeIndex(), c.modeIndex);
  }
}

}  // namespace
}  // namespace t406
