// The monkey run's reference: a plain machine and printer fed an operator's events.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "ReplayModel.h"

namespace t406::monkey {
namespace {

// A character's place is its key index and also the value that prints it: F is 0, H is 15 and the
// space is 30.
constexpr std::string_view kLetters = "FADULT5PBRKVZJGHCNE7QWXIOSM8Y2 ";

/// The strokes of the keys named by their tape letters ('_' is the space bar).
std::vector<ReplayEvent> Strokes(std::string_view keys) {
  std::vector<ReplayEvent> events;
  // Each key must occur in kLetters, as a character that is not found would give no valid key
  // index.
  for (char key : keys) events.push_back(ReplayEvent::Stroke(static_cast<int>(kLetters.find(key == '_' ? ' ' : key))));
  return events;
}

// One worked run from the start settings: the modes, the keys struck, then the tape, counters and
// reel positions expected at the end.
struct Case {
  const char* name;
  int deCodeMode;
  int groups5Mode;
  const char* keys;
  const char* tape;
  const char* groupCount;
  const char* letterCount;
  std::array<int, 10> positions;
};

// Eleven coded letters make two full groups and one letter over, hence "002" and "1". Switching
// groups off removes the spaces from the tape but changes neither the counters nor the coding. The
// decipher case strikes the letters the encipher cases printed and gets the text back, with the
// reels ending in the same positions. In plain text the counters and the reels stay at zero.
static constexpr std::array kCases{
    Case{"encipher with groups", kEncipher, kGroupsOn, "HELLO_WORLD", "JNKZX E8L5U A", "002", "1",
         {0, 19, 1, 23, 2, 27, 9, 28, 11, 28}},
    Case{"encipher without groups", kEncipher, kGroupsOff, "HELLO_WORLD", "JNKZXE8L5UA", "002", "1",
         {0, 19, 1, 23, 2, 27, 9, 28, 11, 28}},
    Case{"decipher", kDecipher, kGroupsOn, "JNKZXE8L5UA", "HELLO WORLD", "002", "1",
         {0, 19, 1, 23, 2, 27, 9, 28, 11, 28}},
    Case{"plain text", kPlainText, kGroupsOn, "HELLO_WORLD", "HELLO WORLD", "000", "0", {}},
};

TEST(ReplayModelTest, WorkedExamplesFromTheStartSettings) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The modes are chosen before the first stroke, because a stroke is coded and printed with the
    // modes in force when it is applied.
    std::vector<ReplayEvent> events{ReplayEvent::Choose(Selector::DeCodeMode, c.deCodeMode),
                                    ReplayEvent::Choose(Selector::Groups5Mode, c.groups5Mode)};
    for (const ReplayEvent& stroke : Strokes(c.keys)) events.push_back(stroke);
    const MachineSnapshot snapshot = ReplayModel::Replay(events, events.size()).Snapshot();
    EXPECT_EQ(snapshot.tape, c.tape);
    EXPECT_EQ(snapshot.groupCount, c.groupCount);
    EXPECT_EQ(snapshot.letterCount, c.letterCount);
    EXPECT_EQ(snapshot.positions, c.positions);
  }
}

TEST(ReplayModelTest, RotorPhaseClearsTapeCountersAndPositionsButKeepsModes) {
  std::vector<ReplayEvent> events{ReplayEvent::Choose(Selector::DeCodeMode, kEncipher)};
  for (const ReplayEvent& stroke : Strokes("HELLO")) events.push_back(stroke);
  events.push_back(ReplayEvent::RotorPhase());
  // The same five keys give the same letters as at the start only if the reels went back to 0. The
  // tape then holds one group with its closing space, and the group count is 1, not 2, so nothing
  // of the first HELLO is left.
  for (const ReplayEvent& stroke : Strokes("HELLO")) events.push_back(stroke);
  const ReplayModel model = ReplayModel::Replay(events, events.size());
  EXPECT_EQ(model.Snapshot().tape, "JNKZX ");
  // The count and the selector are checked separately, because the rotor phase clears the first
  // and must leave the second on encipher.
  EXPECT_EQ(model.Snapshot().groupCount, "001");
  EXPECT_EQ(model.Item(Selector::DeCodeMode), kEncipher);
}

// Three letters stop short of a full group, so the letter count has something to lose and no group
// space reaches the tape.
TEST(ReplayModelTest, CounterResetKeepsTheTape) {
  std::vector<ReplayEvent> events{ReplayEvent::Choose(Selector::DeCodeMode, kEncipher)};
  for (const ReplayEvent& stroke : Strokes("HEL")) events.push_back(stroke);
  events.push_back(ReplayEvent::ResetCounters());
  const MachineSnapshot snapshot = ReplayModel::Replay(events, events.size()).Snapshot();
  EXPECT_EQ(snapshot.tape, "JNK");
  EXPECT_EQ(snapshot.letterCount, "0");
}

// A setting chosen in a reel's box changes the coding from the next stroke on; a
// position set by its up/down is where the next stroke is coded.
TEST(ReplayModelTest, SettingsAndPositionsTakeEffectAtTheNextStroke) {
  const std::vector<ReplayEvent> events{
      ReplayEvent::Choose(Selector::DeCodeMode, kEncipher),
      ReplayEvent::Setting(1, ReelSetting::MazeModulSide, 2),
      ReplayEvent::Position(5, 7),
      ReplayEvent::Stroke(15),
  };
  const ReplayModel model = ReplayModel::Replay(events, events.size());
  EXPECT_EQ(model.Setting(1, ReelSetting::MazeModulSide), 2);
  // Looks at the reel's contacts as well as the stored side, so a setting that was stored without
  // rebuilding the arrays is noticed.
  EXPECT_EQ(model.Machine().Reel(1).GetLocalContacts()[0], 14);
  // The expected letter comes from a second machine, set through the reel's own setters and asked
  // for the cipher directly, so neither the replay's events nor its printer take part in it.
  TCipherMachine reference;
  reference.ApplyStartSettings();
  reference.Reel(1).SetWiringMazeModulSide(2);
  reference.Reel(5).SetIndexActCipher(7);
  // A single letter is not followed by a group space, so the tape must hold exactly one byte.
  EXPECT_EQ(model.Snapshot().tape.size(), 1u);
  EXPECT_EQ(model.Snapshot().tape[0], kLetters[static_cast<std::size_t>(reference.CipherKey(15, kEncipher))]);
}

TEST(ReplayModelTest, EnableRowFollowsCipheringAndCharacterMode) {
  struct Row {
    int deCode;
    int mode30_10;
    int row;
  };
  // Both values of each mode are covered in each combination: plain text gives row 0 with letters
  // and numerals alike, and with numerals both directions of ciphering share row 3.
  static constexpr std::array kRows{Row{kPlainText, k30Letters, 0}, Row{kPlainText, k10Numerals, 0},
                                    Row{kEncipher, k30Letters, 1},  Row{kDecipher, k30Letters, 2},
                                    Row{kEncipher, k10Numerals, 3}, Row{kDecipher, k10Numerals, 3}};
  for (const Row& r : kRows) {
    SCOPED_TRACE(testing::Message() << r.deCode << ' ' << r.mode30_10);
    // A fresh model for each row keeps the modes of one row from leaking into the next.
    ReplayModel model;
    model.Apply(ReplayEvent::Choose(Selector::DeCodeMode, r.deCode));
    model.Apply(ReplayEvent::Choose(Selector::Mode30_10, r.mode30_10));
    EXPECT_EQ(model.EnableRow(), r.row);
  }
}

}  // namespace
}  // namespace t406::monkey
