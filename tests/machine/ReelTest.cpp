/*
 * Tests one reel on its own: how its settings turn into the effective contact and pin arrays, how
 * those arrays code a contact and sense a pin, and what an attached observer is told when a
 * setting is written. A reel usually comes from FirstReel, and its arrays are compared with the
 * literal ones at the top, turned by RotatedLeft where shifts apply. The observer tests attach a
 * recorder, clear its log, call the writers, compare the log and detach again. Contacts, pins and
 * positions all count from 0 to 29.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CipherReel.h"

namespace t406 {
namespace {

using Contacts = TCipherReel::Contacts;

// Entry c is the contact that c leads to at position 0, for reel type 0 and maze 0 of the 6K
// series.
constexpr Contacts kSide1 = {12, 21, 7, 17, 19, 11, 27, 3, 14, 26, 2, 4, 15, 13, 22,
                             25, 0, 24, 16, 10, 29, 9, 23, 6, 5, 20, 28, 1, 8, 18};
// The same maze turned over: where side 1 leads p to q, side 2 leads (30 - q) % 30 to (30 - p) %
// 30. For example, side 1 leads 16 to 0, so entry 0 here is 14.
constexpr Contacts kSide2 = {14, 10, 4, 24, 21, 15, 13, 8, 16, 29, 5, 26, 1, 27, 12,
                             18, 22, 17, 0, 25, 11, 9, 2, 28, 7, 6, 19, 23, 20, 3};
constexpr std::array<int, 19> kPins = {0, 1, 2, 4, 6, 10, 12, 13, 15, 16, 18, 19, 21, 22, 23, 24, 26, 28, 29};

// Entry i of the result comes from i + by, wrapped at 30. A negative shift would give a negative
// index for small i, so callers pass zero or more.
Contacts RotatedLeft(const Contacts& a, int by) {
  Contacts out{};
  for (int i = 0; i < 30; ++i) out[i] = a[(i + by) % 30];
  return out;
}

// Each position must lie in 0 to 29, as nothing checks it here. Order and duplicates do not
// matter, since a repeated position only sets the same entry again.
Contacts PinsAt(const std::vector<int>& positions) {
  Contacts pins{};
  for (int p : positions) pins[p] = 1;
  return pins;
}

// The series has to be set because a new reel belongs to the user series, which has no usable
// wiring or pins. Type and maze stay at index 0, which is what the literal arrays describe.
TCipherReel FirstReel(int side = 1, int rim = 0, int shift = 0, TReelSeries series = p6K) {
  TCipherReel reel;
  reel.SetReelSeries(series);
  reel.SetWiringMazeModulSide(side);
  reel.SetOuterRimShift(rim);
  reel.SetWiringMazeShift(shift);
  return reel;
}

TEST(Reel, EffectiveArraysFollowSideAndShifts) {
  const Contacts pins = PinsAt({kPins.begin(), kPins.end()});
  struct Case {
    const char* name;
    int side, rim, shift;
    Contacts contacts, pins;
  };
  // The contacts turn by rim minus maze shift and the pins by the rim alone. With rim 3 and maze
  // shift 1 the contacts move by 2, while the pin at 4 moves to 1 and the pin at 0 wraps to 27.
  const std::array<Case, 5> cases = {{
      {"side 1", 1, 0, 0, kSide1, pins},
      {"side 2", 2, 0, 0, kSide2, pins},
      {"side 1, rim 3, maze shift 1", 1, 3, 1, RotatedLeft(kSide1, 2),
       PinsAt({1, 3, 7, 9, 10, 12, 13, 15, 16, 18, 19, 20, 21, 23, 25, 26, 27, 28, 29})},
      {"side 2, rim 3, maze shift 1: side before shift", 2, 3, 1, RotatedLeft(kSide2, 2), RotatedLeft(pins, 3)},
      {"equal shifts turn only the pins", 1, 5, 5, kSide1, RotatedLeft(pins, 5)},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TCipherReel reel = FirstReel(c.side, c.rim, c.shift);
    EXPECT_EQ(reel.GetLocalContacts(), c.contacts);
    EXPECT_EQ(reel.GetLocalBlockPins(), c.pins);
    EXPECT_TRUE(reel.IsPermutation());
  }
  // Plain numbers fix the direction of the helper: entry 0 must take what stood at entry 2.
  // Without them, a helper turning the wrong way could agree with a reel that does the same.
  EXPECT_EQ(RotatedLeft(kSide1, 2)[0], 7);
  EXPECT_EQ(RotatedLeft(kSide2, 2)[0], 4);
}

TEST(Reel, ThreeKSeriesReadsItsOwnTable) {
  const TCipherReel reel = FirstReel(1, 0, 0, p3K);
  const Contacts& w = reel.GetLocalContacts();
  // Four entries are enough to tell the series apart: the 6K table starts 12, 21, 7, 17, so only
  // the second value is shared.
  EXPECT_EQ((std::array<int, 4>{w[0], w[1], w[2], w[3]}), (std::array<int, 4>{22, 21, 2, 6}));
}

TEST(Reel, CodingTurnsTheContactOntoTheReelAndBack) {
  TCipherReel reel = FirstReel();
  for (int c = 0; c < 30; ++c) EXPECT_EQ(reel.CodeRigthToLeft(c), kSide1[c]);
  reel.SetIndexActCipher(1);
  // The position is added before the lookup and taken off afterwards: contact 0 at position 1
  // reads entry 1, which is 21, and gives 20. At position 29 it reads entry 29, which is 18, and
  // 18 - 29 wraps to 19.
  EXPECT_EQ(reel.CodeRigthToLeft(0), 20);
  EXPECT_EQ(reel.CodeRigthToLeft(1), 6);
  reel.SetIndexActCipher(29);
  EXPECT_EQ(reel.CodeRigthToLeft(0), 19);

  std::array<std::int16_t, 30> in{}, out{};
  // The input runs backwards, so an array version that used the index in place of the input value
  // would fail. The reel is still at position 29, so wrapping is covered too.
  for (int i = 0; i < 30; ++i) in[i] = static_cast<std::int16_t>(29 - i);
  reel.CodeRigthToLeft(out.data(), in.data());
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(out[i], reel.CodeRigthToLeft(in[i]));
    EXPECT_EQ(reel.CodeLeftToRight(out[i]), in[i]);
  }
}

// At position 0 the reel senses 17 going up and 20 going down, and neither has a pin. At position
// 1 it senses 18 or 21, and both have one, so an offset of 17 used for both directions would fail
// going down.
TEST(Reel, PinIsSensedSeventeenOrTwentyAheadByDirection) {
  TCipherReel reel = FirstReel();
  for (TDirection direction : {pUp, pDown}) {
    SCOPED_TRACE(direction == pUp ? "up" : "down");
    reel.SetDirection(direction);
    reel.SetIndexActCipher(0);
    EXPECT_FALSE(reel.IsBlockPin());
    reel.SetIndexActCipher(1);
    EXPECT_TRUE(reel.IsBlockPin());
  }
}

// Going down adds one and going up takes one off, modulo 30. RotateDownInc and RotateUpDec carry
// their own direction: the first moves from 29 to 0 although the reel is set to go up.
TEST(Reel, StepWrapsInItsDirection) {
  TCipherReel reel = FirstReel();
  reel.SetDirection(pDown);
  reel.SetIndexActCipher(29);
  reel.Step();
  EXPECT_EQ(reel.GetIndexActCipher(), 0);
  reel.SetDirection(pUp);
  reel.Step();
  EXPECT_EQ(reel.GetIndexActCipher(), 29);
  reel.RotateDownInc();
  EXPECT_EQ(reel.GetIndexActCipher(), 0);
  reel.RotateUpDec();
  EXPECT_EQ(reel.GetIndexActCipher(), 29);
}

TEST(Reel, ANewReelIsTypeAMazeASideOneWithoutShiftsAndItsArraysAreBuilt) {
  const TCipherReel reel;
  EXPECT_EQ(reel.GetIndexReelName(), 0);
  EXPECT_EQ(reel.GetIndexWiringMazeModulName(), 0);
  EXPECT_EQ(reel.GetWiringMazeModulSide(), 1);
  EXPECT_EQ(reel.GetOuterRimShift(), 0);
  EXPECT_EQ(reel.GetWiringMazeShift(), 0);
  EXPECT_EQ(reel.GetIndexActCipher(), 0);
  // Its arrays are those that writing the same settings one by one builds.
  TCipherReel written;
  // Side 2 and rim 4 are written first so that the later writes really have to bring the arrays
  // back to the starting state.
  written.SetWiringMazeModulSide(2);
  written.SetOuterRimShift(4);
  written.SetIndexReelName(0);
  written.SetIndexWiringMazeModulName(0);
  written.SetWiringMazeModulSide(1);
  written.SetOuterRimShift(0);
  written.SetWiringMazeShift(0);
  EXPECT_EQ(reel.GetLocalContacts(), written.GetLocalContacts());
  EXPECT_EQ(reel.GetLocalBlockPins(), written.GetLocalBlockPins());
  // The contacts of a user series reel are no permutation and have no true inverse, so the test
  // only asks that both reels answer alike.
  for (int c = 0; c < 30; ++c) EXPECT_EQ(reel.CodeLeftToRight(c), written.CodeLeftToRight(c)) << c;
}

TEST(Reel, UserSeriesReelHasMirrorWiringAndNoPins) {
  TCipherReel reel;
  for (int position : {0, 7, 29}) {
    reel.SetIndexActCipher(position);
    // Without a table each contact entry is -1, so the result is -1 - position, wrapped to 29 -
    // position, whichever contact goes in. At position 7 that is 22.
    for (int c = 0; c < 30; ++c) EXPECT_EQ(reel.CodeRigthToLeft(c), 29 - position);
    EXPECT_FALSE(reel.IsBlockPin());
  }
  EXPECT_FALSE(reel.IsPermutation());
  reel.SetWiringMazeModulSide(2);
  // Turning the maze over sends each entry of -1 to index (30 + 1) % 30 = 1. The last one written,
  // from p = 29, leaves 30 - 29 = 1 there, and the other entries keep -1.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(reel.GetLocalContacts()[i], i == 1 ? 1 : -1) << i;
}

/// Records what the reel tells its face, with the position the reel held at that moment.
class Recorder : public ReelObserver {
 public:
  // Only a reference is kept, so the reel must outlive the recorder.
  explicit Recorder(const TCipherReel& reel) : Reel(reel) {}
  void Mirror(ReelControl control, int value) override {
    Log.push_back("mirror " + std::to_string(static_cast<int>(control)) + "=" + std::to_string(value) +
                  " at " + std::to_string(Reel.GetIndexActCipher()));
  }
  void UpdateReelCiphers() override { Log.push_back("letters"); }
  void UpdateBlockPins() override { Log.push_back("pins"); }
  const TCipherReel& Reel;
  std::vector<std::string> Log;
};

TEST(Reel, WritersMirrorBeforeStoringThenNotifyLettersAndPins) {
  TCipherReel reel = FirstReel();
  Recorder recorder(reel);
  reel.SetObserver(&recorder);
  // Drops anything logged while attaching, so the expected list starts with the first writer.
  recorder.Log.clear();

  reel.SetIndexActCipher(5);
  reel.SetWiringMazeModulSide(2);
  reel.RotateDownInc();
  reel.SetReelSeries(p3K);
  reel.SetDirection(pDown);
  // Nine entries for five calls: changing the series or the direction tells the observer nothing.
  const std::vector<std::string> expected = {
      "mirror 0=-5 at 0", "letters", "pins",  // position mirrored before it is stored
      "mirror 3=1 at 5",  "letters", "pins",  // side 2 is item 1
      "mirror 0=-6 at 6", "letters", "pins",  // a step mirrors after moving
  };
  EXPECT_EQ(recorder.Log, expected);
  // The recorder is declared after the reel and is destroyed first, so it is detached to leave the
  // reel no pointer to a dead observer.
  reel.SetObserver(nullptr);
}

/// At each notification: whether the new value is stored yet and, for letters and pins,
/// whether the arrays already match a reel given the same setting.
class OrderRecorder : public ReelObserver {
 public:
  OrderRecorder(const TCipherReel& reel, int (TCipherReel::*getter)() const, int value, const TCipherReel& rebuilt)
      : Reel(reel), Getter(getter), Value(value), Rebuilt(rebuilt) {}
  void Mirror(ReelControl control, int value) override {
    Log.push_back("mirror " + std::to_string(static_cast<int>(control)) + "=" + std::to_string(value) + State());
  }
  void UpdateReelCiphers() override { Log.push_back("letters" + State()); }
  void UpdateBlockPins() override { Log.push_back("pins" + State()); }
  // Stored and rebuilt are judged separately, which shows a writer that notifies between storing a
  // value and refilling the arrays.
  std::string State() const {
    const bool rebuilt = Reel.GetLocalContacts() == Rebuilt.GetLocalContacts() &&
                         Reel.GetLocalBlockPins() == Rebuilt.GetLocalBlockPins();
    return std::string((Reel.*Getter)() == Value ? " stored" : " not stored") + (rebuilt ? " rebuilt" : " stale");
  }
  const TCipherReel& Reel;
  int (TCipherReel::*Getter)() const;
  int Value;
  const TCipherReel& Rebuilt;
  std::vector<std::string> Log;
};

TEST(Reel, EachWriterMirrorsThenStoresRebuildsAndNotifiesLettersThenPins) {
  struct Case {
    const char* name;
    void (TCipherReel::*set)(int);
    int (TCipherReel::*get)() const;
    // Must differ from what FirstReel sets, or the value would already count as stored when the
    // mirror call arrives.
    int value;
    const char* mirror;  // control=item index
    bool rebuilds;       // whether the setting enters the arrays
  };
  static constexpr std::array<Case, 6> cases = {{
      {"position", &TCipherReel::SetIndexActCipher, &TCipherReel::GetIndexActCipher, 7, "mirror 0=-7", false},
      {"reel type", &TCipherReel::SetIndexReelName, &TCipherReel::GetIndexReelName, 3, "mirror 1=3", true},
      {"maze type", &TCipherReel::SetIndexWiringMazeModulName, &TCipherReel::GetIndexWiringMazeModulName, 4,
       "mirror 2=4", true},
      {"maze side", &TCipherReel::SetWiringMazeModulSide, &TCipherReel::GetWiringMazeModulSide, 2, "mirror 3=1", true},
      {"rim shift", &TCipherReel::SetOuterRimShift, &TCipherReel::GetOuterRimShift, 3, "mirror 4=3", true},
      {"maze shift", &TCipherReel::SetWiringMazeShift, &TCipherReel::GetWiringMazeShift, 1, "mirror 5=1", true},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has the setting written with no observer attached, and so serves as the finished state that
    // the observed reel is measured against.
    TCipherReel rebuilt = FirstReel();
    (rebuilt.*c.set)(c.value);
    TCipherReel reel = FirstReel();
    OrderRecorder recorder(reel, c.get, c.value, rebuilt);
    reel.SetObserver(&recorder);
    recorder.Log.clear();
    (reel.*c.set)(c.value);
    // The mirror comes before the store, and before the rebuild where there is one.
    const std::string mirrored = std::string(c.mirror) + (c.rebuilds ? " not stored stale" : " not stored rebuilt");
    // The position does not enter the arrays, so they match from the start and its mirror entry
    // already says rebuilt.
    const std::vector<std::string> expected = {mirrored, "letters stored rebuilt", "pins stored rebuilt"};
    EXPECT_EQ(recorder.Log, expected);
    reel.SetObserver(nullptr);
  }
}

TEST(Reel, ValuesOutOfRangeChangeAndNotifyNothing) {
  TCipherReel reel = FirstReel();
  reel.SetIndexActCipher(4);
  Recorder recorder(reel);
  reel.SetObserver(&recorder);
  recorder.Log.clear();
  // Held by value, so the comparison at the end is with the contents from before the calls.
  const Contacts contacts = reel.GetLocalContacts();

  // The values lie just past the limits: positions and shifts run from 0 to 29, types from 0 to 9,
  // and the side is 1 or 2. The Store methods refuse them as well.
  reel.SetIndexActCipher(30);
  reel.SetIndexActCipher(-1);
  reel.SetIndexReelName(10);
  reel.SetIndexWiringMazeModulName(-1);
  reel.SetWiringMazeModulSide(0);
  reel.SetWiringMazeModulSide(3);
  reel.SetOuterRimShift(30);
  reel.SetWiringMazeShift(-1);
  reel.StoreIndexReelName(10);
  reel.StoreIndexActCipher(30);

  EXPECT_TRUE(recorder.Log.empty());
  EXPECT_EQ(reel.GetIndexActCipher(), 4);
  EXPECT_EQ(reel.GetIndexReelName(), 0);
  EXPECT_EQ(reel.GetWiringMazeModulSide(), 1);
  EXPECT_EQ(reel.GetOuterRimShift(), 0);
  EXPECT_EQ(reel.GetLocalContacts(), contacts);
  reel.SetObserver(nullptr);
}

// A Store method leaves the arrays as they were, so whoever calls it must call FillLocalArrays
// before the new side takes effect in the contacts.
TEST(Reel, StoresChangeOnlyTheFieldUntilTheArraysAreRebuilt) {
  TCipherReel reel = FirstReel();
  reel.StoreWiringMazeModulSide(2);
  EXPECT_EQ(reel.GetLocalContacts(), kSide1);
  reel.FillLocalArrays();
  EXPECT_EQ(reel.GetLocalContacts(), kSide2);
}

}  // namespace
}  // namespace t406
