// The machine against the long way round (PlainMachine): millions of keys in thousands of
// random setups, every series and mode, faces watching some reels, settings changed in
// the middle of a message. Every printed result, every position, every step report and
// every notification a watching face receives must agree, key by key and in runs.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "CipherMachine.h"
#include "PlainMachine.h"

namespace t406 {
namespace {

using test::PlainReel;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// About three million keys in a release build; a fifth of that under the sanitizers.
constexpr int kSetups = kSanitized ? 500 : 2500;
// The setups whose fingerprint was taken from the machine before its tables were folded;
// they strike key by key, the others also in runs.
constexpr int kFingerprintedSetups = 200;

/// What a watching face was told, with the position its reel held at that moment.
struct Event {
  int reel = 0;
  int kind = 0;  // 0 mirror, 1 letters, 2 pins
  int control = 0;
  int value = 0;
  int position = 0;
  bool operator==(const Event&) const = default;
};

class Trial;

/// A face on one reel: it writes down what it is told.
class Watch : public ReelObserver {
 public:
  Watch() = default;
  Watch(Trial* trial, int reel) : FTrial(trial), FReel(reel) {}
  void Mirror(ReelControl control, int value) override;
  void UpdateReelCiphers() override;
  void UpdateBlockPins() override;

 private:
  void Note(int kind, int control, int value);
  Trial* FTrial = nullptr;
  int FReel = 0;
};

/// FNV-1a over the values it is fed.
struct Fingerprint {
  std::uint64_t value = 14695981039346656037ull;
  void Add(long long v) {
    for (int byte = 0; byte < 8; ++byte) {
      value ^= static_cast<std::uint64_t>(v >> (8 * byte)) & 0xffu;
      value *= 1099511628211ull;
    }
  }
};

/// One random setup: the machine under test and the plain one, driven alike.
class Trial {
 public:
  /// With inRuns, each stretch between two changes is struck either key by key or as one
  /// run, at random.
  Trial(std::uint64_t seed, Fingerprint& fingerprint, bool inRuns)
      : Random(seed), Print(fingerprint), InRuns(inRuns) {
    for (int n = 1; n <= kReelCount; ++n) Watches[n - 1] = Watch(this, n);
    Machine = std::make_unique<TCipherMachine>();
    if (Below(8) != 0) {
      Machine->ApplyStartSettings();
      for (int n = 1; n <= kReelCount; ++n) {
        PlainReel& reel = Plain.Reel(n);
        reel.series = p6K;
        reel.type = n - 1;
        reel.maze = n - 1;
        reel.direction = n % 2 == 1 ? pDown : pUp;
        reel.Fill();
      }
    }
    for (int n = 1; n <= kReelCount; ++n) {
      if (Below(4) == 0) continue;
      SetSeries(n);
      for (int kind = 1; kind <= 5; ++kind) SetSetting(n, kind, false);
      SetPosition(n);
      SetDirection(n);
    }
    SetModes();
    DeCodeMode = Below(8) == 0 ? kPlainText : (Below(2) == 0 ? kDecipher : kEncipher);
    if (Below(3) != 0) {
      for (int n = 1; n <= kReelCount; ++n) {
        if (Below(3) == 0) Watched(n, true);
      }
    }
  }

  /// A message of random keys with random changes between them, struck either key by
  /// key or in runs; false at the first disagreement.
  bool RunMessage() {
    const int length = 600 + Below(1200);
    std::vector<std::int8_t> run;
    for (int i = 0; i < length; ++i) {
      if (Below(120) == 0) {
        if (!Flush(run)) return false;
        RandomChange();
      }
      if (Below(64) == 0 && !ConstCodingAgrees()) return false;
      run.push_back(static_cast<std::int8_t>(Below(31)));
    }
    return Flush(run);
  }

  void Note(const Event& event) {
    Told.push_back(event);
    for (int v : {event.reel, event.kind, event.control, event.value, event.position}) Print.Add(v);
  }
  const TCipherMachine& Current() const { return *Machine; }

 private:
  int Below(int n) { return static_cast<int>(Random() % static_cast<std::uint64_t>(n)); }

  void Watched(int n, bool on) {
    IsWatched[n - 1] = on;
    Machine->Reel(n).SetObserver(on ? &Watches[n - 1] : nullptr);
  }

  void SetSeries(int n) {
    const int pick = Below(20);
    const TReelSeries series = pick == 0 ? pUserReelSeries : (pick % 2 == 0 ? p3K : p6K);
    Machine->Reel(n).SetReelSeries(series);
    Plain.Reel(n).series = series;
    Plain.Reel(n).Fill();
  }

  void SetPosition(int n) {
    const int value = Below(32) - 1;
    Machine->Reel(n).SetIndexActCipher(value);
    if (value >= 0 && value < kContacts) Plain.Reel(n).position = value;
  }

  void SetDirection(int n) {
    const TDirection direction = Below(2) == 0 ? pUp : pDown;
    Machine->Reel(n).SetDirection(direction);
    Plain.Reel(n).direction = direction;
  }

  /// Kind 1 reel type, 2 maze type, 3 side, 4 rim shift, 5 maze shift; values a little
  /// out of range now and then. The face's way stores and then rebuilds.
  void SetSetting(int n, int kind, bool asTheFaceDoes) {
    TCipherReel& reel = Machine->Reel(n);
    PlainReel& plain = Plain.Reel(n);
    struct Way {
      void (TCipherReel::*set)(int);
      void (TCipherReel::*store)(int);
      int PlainReel::*field;
      int low;
      int high;
    };
    static constexpr std::array<Way, 5> kWays = {{
        {&TCipherReel::SetIndexReelName, &TCipherReel::StoreIndexReelName, &PlainReel::type, 0, 9},
        {&TCipherReel::SetIndexWiringMazeModulName, &TCipherReel::StoreIndexWiringMazeModulName, &PlainReel::maze, 0, 9},
        {&TCipherReel::SetWiringMazeModulSide, &TCipherReel::StoreWiringMazeModulSide, &PlainReel::side, 1, 2},
        {&TCipherReel::SetOuterRimShift, &TCipherReel::StoreOuterRimShift, &PlainReel::rim, 0, 29},
        {&TCipherReel::SetWiringMazeShift, &TCipherReel::StoreWiringMazeShift, &PlainReel::mazeShift, 0, 29},
    }};
    const Way& way = kWays[static_cast<std::size_t>(kind - 1)];
    const int value = way.low - 1 + Below(way.high - way.low + 3);
    if (asTheFaceDoes) {
      (reel.*way.store)(value);
      reel.FillLocalArrays();
    } else {
      (reel.*way.set)(value);
    }
    if (value >= way.low && value <= way.high) plain.*way.field = value;
    plain.Fill();
  }

  void SetModes() {
    const int mode30_10 = Below(2);
    const int special = Below(2);
    Machine->UpdateModeIndex(mode30_10, special);
    Plain.modeIndex = mode30_10 == k10Numerals ? 2 : (special != kRus ? 1 : 0);
  }

  void RandomChange() {
    const int n = 1 + Below(kReelCount);
    switch (Below(9)) {
      case 0: SetSeries(n); break;
      case 1: SetSetting(n, 1 + Below(5), false); break;
      case 2: SetSetting(n, 1 + Below(5), true); break;
      case 3: SetModes(); break;
      case 4: DeCodeMode = Below(3); break;
      case 5: SetPosition(n); break;
      case 6: Watched(n, !IsWatched[n - 1]); break;
      case 7: SetDirection(n); break;
      default: {
        // A copy of the machine goes on in its place, or one reel takes another's place.
        if (Below(2) == 0) {
          Machine = std::make_unique<TCipherMachine>(*Machine);
        } else {
          const int from = 1 + Below(kReelCount);
          Machine->Reel(n) = Machine->Reel(from);
          Plain.Reel(n) = Plain.Reel(from);
          Watched(n, IsWatched[n - 1]);
        }
      }
    }
  }

  /// The machine codes a key at its positions, changing nothing, as the plain one does.
  bool ConstCodingAgrees() {
    const int key = Below(30);
    for (int mode : {kDecipher, kEncipher}) {
      const int expected = Plain.Code(key, mode);
      const int got = static_cast<const TCipherMachine&>(*Machine).CipherKey(key, mode);
      EXPECT_EQ(got, expected) << "CipherKey of key " << key << " in mode " << mode;
      if (got != expected) return false;
    }
    return true;
  }

  /// Strikes the run on the plain machine, key by key, writing down what it should print,
  /// how it should step and what the watching faces should be told.
  void Expect(const std::vector<std::int8_t>& run, std::vector<int>& printed, std::vector<Event>& told,
              std::vector<StepReport>& reports) {
    for (std::int8_t key : run) {
      if (DeCodeMode == kPlainText) {
        printed.push_back(key);
        reports.emplace_back();
        continue;
      }
      printed.push_back(Plain.Code(key == kSpaceBar ? kSpaceCodedAs : key, DeCodeMode));
      std::vector<int> order;
      reports.push_back(Plain.StepStack(order));
      for (int n : order) {
        if (!IsWatched[n - 1]) continue;
        const int p = Plain.Reel(n).position;
        told.push_back({n, 0, static_cast<int>(ReelControl::UpDown), -p, p});
        told.push_back({n, 1, 0, 0, p});
        told.push_back({n, 2, 0, 0, p});
      }
    }
  }

  bool Flush(std::vector<std::int8_t>& run) {
    if (run.empty()) return true;
    std::vector<int> expected;
    std::vector<Event> expectedTold;
    std::vector<StepReport> expectedReports;
    Expect(run, expected, expectedTold, expectedReports);
    std::vector<int> printed;
    std::vector<StepReport> reports;
    Told.clear();
    const auto print = [&printed](std::int16_t v) { printed.push_back(v); };
    const bool asRun = InRuns && Below(2) == 0;
    if (asRun) {
      Machine->StrikeRun(run, DeCodeMode, print);
    } else {
      for (std::int8_t key : run) reports.push_back(Machine->BitBtn12Click(key, DeCodeMode, print));
    }
    for (int v : printed) Print.Add(v);
    for (int v : Machine->Positions()) Print.Add(v);
    bool same = printed == expected && Told == expectedTold && Machine->Positions() == Plain.Positions();
    for (std::size_t i = 0; same && i < reports.size(); ++i) {
      const StepReport& a = reports[i];
      const StepReport& b = expectedReports[i];
      Print.Add(a.stepped);
      Print.Add(a.evenHeldBy * 100 + a.evenHeldPin);
      Print.Add(a.oddHeldBy * 100 + a.oddHeldPin);
      same = a.stepped == b.stepped && a.evenHeldBy == b.evenHeldBy && a.oddHeldBy == b.oddHeldBy &&
             a.evenHeldPin == b.evenHeldPin && a.oddHeldPin == b.oddHeldPin;
    }
    EXPECT_TRUE(same) << run.size() << " keys in mode " << DeCodeMode << (asRun ? " as one run" : " key by key")
                      << " disagree";
    run.clear();
    return same;
  }

  std::mt19937_64 Random;
  Fingerprint& Print;
  std::unique_ptr<TCipherMachine> Machine;
  test::PlainMachine Plain;
  std::array<Watch, kReelCount> Watches{};
  std::array<bool, kReelCount> IsWatched{};
  std::vector<Event> Told;
  int DeCodeMode = kEncipher;
  bool InRuns = false;
};

void Watch::Note(int kind, int control, int value) {
  FTrial->Note({FReel, kind, control, value, FTrial->Current().Reel(FReel).GetIndexActCipher()});
}
void Watch::Mirror(ReelControl control, int value) { Note(0, static_cast<int>(control), value); }
void Watch::UpdateReelCiphers() { Note(1, 0, 0); }
void Watch::UpdateBlockPins() { Note(2, 0, 0); }

TEST(CodingAgreement, TheMachineAgreesWithThePlainMachineInRandomSetups) {
  Fingerprint fingerprint;
  std::uint64_t fingerprintedSetups = 0;
  for (int s = 0; s < kSetups; ++s) {
    SCOPED_TRACE(testing::Message() << "setup " << s);
    Trial trial(0x7406'0000ull + static_cast<std::uint64_t>(s), fingerprint, s >= kFingerprintedSetups);
    ASSERT_TRUE(trial.RunMessage());
    if (s + 1 == kFingerprintedSetups) fingerprintedSetups = fingerprint.value;
  }
  // Taken from the machine as it was before its coding was folded into byte tables: it
  // also covers what the faces are told while settings change.
  EXPECT_EQ(fingerprintedSetups, 0x27876cfb0215c36full);
}

}  // namespace
}  // namespace t406
