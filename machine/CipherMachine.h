#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "CipherReel.h"
#include "Modes.h"

namespace t406 {

/// The number of reels in the stack.
inline constexpr int kReelCount = 10;

/// Which reels one StepReelStack moved, and which pin held each chain back.
struct StepReport {
  std::uint16_t stepped = 0;  ///< bit n - 1 set when reel n stepped
  int evenHeldBy = 0;         ///< reel 2, 4, 6 or 8 whose pin held the even chain; 0 if none
  int oddHeldBy = 0;          ///< reel 9, 7, 5 or 3 whose pin held the odd chain; 0 if none
  /// The rim position (0..29, the reel letter) of the pin that held the even or the odd
  /// chain, sensed on the holding reel before it stepped; -1 if none held.
  int evenHeldPin = -1;
  int oddHeldPin = -1;
  bool Stepped(int reel) const { return (stepped >> (reel - 1)) & 1u; }
};

/// One pass of the signal through the reel stack, for people following it by hand.
struct StackPass {
  int keyboardContact = -1;  ///< where the pass starts (forward) or ends (back)
  int entryPlate = -1;       ///< entry plate contact
  int reflectorPlate = -1;   ///< reflector plate contact
  /// Stack contacts after the plate offset and after each reel: forward the contact
  /// entering reel 10 and then leaving reels 10, 9, ..., 1; back the contact entering
  /// reel 1 and then leaving reels 1, 2, ..., 10.
  std::array<int, 11> stack{};
};

/// The whole road of one coded key.
struct CipherTrace {
  int key = -1;
  std::array<int, kReelCount> positionsBefore{};    ///< reel 1 first: the positions the key is coded at
  std::array<TDirection, kReelCount> directions{};  ///< reel 1 first: the way each reel steps
  std::array<int, kReelCount> reelTypes{};          ///< reel 1 first: the reel type, 0..9
  std::array<int, kReelCount> mazeSides{};          ///< reel 1 first: the wiring maze side, 1 or 2
  int keyboardContact = -1;        ///< the contact the key drives; -1: no contact in the mode
  std::vector<StackPass> forward;  ///< each pass up to the reflector plate (loop-backs repeat it)
  int reflectedTo = -1;            ///< reflector plate contact the signal is reflected onto
  std::vector<StackPass> backward; ///< each pass back to the keyboard (loop-backs repeat it)
  int result = -1;
};

/// The machine: ten reels between the entry plate and the reflector plate, the mode
/// index and the keystroke cycle. Reel 1 (leftmost) faces the reflector plate, reel 10
/// the entry plate.
class TCipherMachine {
 public:
  using StackMap = std::array<std::int16_t, kContacts>;

  /// Ten new reels (user series, position 0) and mode index 0.
  TCipherMachine() = default;

  /// The start settings: series p6K, reel type and wiring maze type n - 1 on reel n,
  /// pDown on the odd reels and pUp on the even ones.
  void ApplyStartSettings();

  /// Reel n, 1..10.
  TCipherReel& Reel(int n) { return Reels[n - 1]; }
  const TCipherReel& Reel(int n) const { return Reels[n - 1]; }
  /// The ten positions, reel 1 first.
  std::array<int, kReelCount> Positions() const;

  int GetModeIndex() const { return ModeIndex; }
  /// ModeIndex := 2 with "10 numerals", else 1 with "LAT  (26 ch)", else 0.
  void UpdateModeIndex(int mode30_10, int specialMode);

  /// The keystroke cycle: in "Plain text" print(key) alone; otherwise the space bar
  /// counts as key 29, print(CipherKey(key)), then StepReelStack (also after -1).
  /// Given a trace, the coded key's road is kept in it. Returns what stepped.
  template <class Print>
  StepReport BitBtn12Click(int key, int deCodeMode, Print&& print, CipherTrace* trace = nullptr) {
    if (deCodeMode == kPlainText) {
      print(static_cast<std::int16_t>(key));
      return {};
    }
    const int coded = key == kSpaceBar ? kSpaceCodedAs : key;
    print(static_cast<std::int16_t>(trace ? CipherKeyTraced(coded, deCodeMode, *trace) : StrikeKey(coded, deCodeMode)));
    return StepReelStack();
  }

  /// A run of keys (key indexes 0..30) in one ciphering mode, with the same results, steps
  /// and notifications as BitBtn12Click key by key: the positions of each key are worked
  /// out ahead and the keys coded without waiting on each other, then the results go to
  /// print in order. While no face watches a reel, the reels already stand after a whole
  /// stretch of keys when print is called, so print must not look at the machine.
  template <class Print>
  void StrikeRun(std::span<const std::int8_t> keys, int deCodeMode, Print&& print) {
    if (deCodeMode == kPlainText || !PrepareFoldedTables(deCodeMode)) {
      for (std::int8_t key : keys) BitBtn12Click(key, deCodeMode, print);
      return;
    }
    bool watched = false;
    for (const TCipherReel& reel : Reels) watched = watched || reel.Watched();
    std::array<std::int8_t, kRunStretch> results{};
    for (std::size_t done = 0; done < keys.size(); done += kRunStretch) {
      const auto stretch = keys.subspan(done, std::min(kRunStretch, keys.size() - done));
      CodeAhead(stretch, deCodeMode, results.data(), !watched);
      for (std::size_t i = 0; i < stretch.size(); ++i) {
        print(static_cast<std::int16_t>(results[i]));
        if (watched) StepReelStack();
      }
    }
  }

  /// Enciphers or deciphers key 0..29 at the current positions: a key index or -1.
  /// Follows only the contacts the signal uses; changes no state.
  int CipherKey(int key, int deCodeMode) const;
  /// The same, first bringing the machine's own folded tables up to date.
  int StrikeKey(int key, int deCodeMode);
  /// The same result through a full stack map, as the reference for CipherKey.
  int CipherKeyByStackMap(int key, int deCodeMode) const;
  /// The same result, recording every contact on the way.
  int CipherKeyTraced(int key, int deCodeMode, CipherTrace& trace) const;

  /// For each stack contact entering reel 10, the stack contact leaving reel 1.
  StackMap BuildStackMap() const;
  /// The signal path from keyboard contact c through the plates, the reflector and its
  /// loop-back wires; the keyboard contact it comes back on, or -1 if the walk breaks
  /// (possible only when a reel's wiring is not a permutation).
  int ReflectAndReturn(int c, const StackMap& map, int deCodeMode) const;
  /// The key of the current mode that drives keyboard contact e, or -1.
  int ContactToKey(int e) const;

  /// The pin-blocked stepping of the even chain (driven by reel 2) and the odd chain
  /// (driven by reel 9).
  StepReport StepReelStack() {
    StepReport report;
    StepChain<2, 4, 6, 8, 10>(report.evenHeldBy, report.evenHeldPin, report.stepped);
    StepChain<9, 7, 5, 3, 1>(report.oddHeldBy, report.oddHeldPin, report.stepped);
    return report;
  }

 private:
  static constexpr std::size_t kRunStretch = 256;
  // Reel 1 with the reflector, per ciphering mode (0 Decipher, 1 Encipher), position of
  // reel 1 and stack contact entering reel 1: below 30 the stack contact the signal leaves
  // reel 1 by on its way back; 32 + s a loop-back wire, the signal entering reel 10 again
  // at stack contact s; kBroken a walk that breaks.
  using TurnRow = std::array<std::uint8_t, 32>;
  using TurnTable = std::array<std::array<TurnRow, kContacts>, 2>;

  template <class Forward, class Backward>
  int Walk(int c, int deCodeMode, Forward&& forward, Backward&& backward) const;
  int CipherKeyByReels(int key, int deCodeMode) const;
  bool AllPermutations() const;
  /// Whether the folded tables of the ciphering mode agree with reel 1's rows and the
  /// mode index.
  bool FoldedTablesCurrent(int deCodeMode) const {
    const int way = TurnWay(deCodeMode);
    return FoldedPermutations && StampSum() == FoldedSum && TurnStamp[way] == Reels[0].Stamp() &&
           TurnMode[way] == ModeIndex;
  }
  static int TurnWay(int deCodeMode) { return deCodeMode == kEncipher ? 1 : 0; }
  /// Grows with every change of any reel's rows.
  std::uint64_t StampSum() const {
    std::uint64_t sum = 0;
    for (const TCipherReel& reel : Reels) sum += reel.Stamp();
    return sum;
  }
  /// Rebuilds the folded tables where stale; false when some reel's wiring is no
  /// permutation, so that only the stack map codes.
  bool PrepareFoldedTables(int deCodeMode) {
    return FoldedTablesCurrent(deCodeMode) || RefreshFoldedTables(deCodeMode);
  }
  /// Rebuilds the ciphering mode's turn table only: a key list's check groups all encipher.
  bool RefreshFoldedTables(int deCodeMode);
  /// The coded key through the folded tables, at the positions position(n) gives reel n.
  template <class Position>
  int FoldedCode(int key, int deCodeMode, Position&& position) const;
  /// Codes a stretch of keys at positions worked out ahead, leaving the reels stepped
  /// past the stretch when moveReels holds.
  void CodeAhead(std::span<const std::int8_t> keys, int deCodeMode, std::int8_t* results, bool moveReels);
  /// One chain's pin-blocked stepping: reel A drives, then B, C, D and E. All its pins are
  /// sensed before any of its reels moves; a reel further along steps only when no reel
  /// between it and the driving reel shows a blocking pin. Reels step from the far end
  /// back to the driving one. No branch depends on the pins unless a face watches.
  template <int A, int B, int C, int D, int E>
  void StepChain(int& heldBy, int& heldPin, std::uint16_t& stepped) {
    TCipherReel& a = Reel(A);
    TCipherReel& b = Reel(B);
    TCipherReel& c = Reel(C);
    TCipherReel& d = Reel(D);
    TCipherReel& e = Reel(E);
    const unsigned stepB = 1u ^ a.SensedPin();
    const unsigned stepC = stepB & (1u ^ b.SensedPin());
    const unsigned stepD = stepC & (1u ^ c.SensedPin());
    const unsigned stepE = stepD & (1u ^ d.SensedPin());
    // By how many reels step (1..5): the reel that held, and the reel sensed for its pin.
    static constexpr std::array<int, 6> kHeldBy = {0, A, B, C, D, 0};
    static constexpr std::array<int, 6> kSensed = {A, A, B, C, D, D};
    const unsigned free = 1 + stepB + stepC + stepD + stepE;
    const int pin = Reel(kSensed[free]).SensingPosition();
    heldBy = kHeldBy[free];
    heldPin = free < 5 ? pin : -1;
    stepped = static_cast<std::uint16_t>(stepped | 1u << (A - 1) | stepB << (B - 1) | stepC << (C - 1) |
                                         stepD << (D - 1) | stepE << (E - 1));
    // Bits, not a chain of branches: whether any of the five is watched.
    const unsigned watched = 0u | a.Watched() | b.Watched() | c.Watched() | d.Watched() | e.Watched();
    if (watched != 0u) {
      if (stepE) e.Step();
      if (stepD) d.Step();
      if (stepC) c.Step();
      if (stepB) b.Step();
      a.Step();
      return;
    }
    e.StepQuietly(stepE);
    d.StepQuietly(stepD);
    c.StepQuietly(stepC);
    b.StepQuietly(stepB);
    a.StepQuietly(1);
  }

  std::array<TCipherReel, kReelCount> Reels{};
  int ModeIndex = 0;
  alignas(64) TurnTable Turn{};
  // Per ciphering mode (0 Decipher, 1 Encipher): reel 1's stamp and the mode index its
  // turn table was built for.
  std::array<std::uint64_t, 2> TurnStamp{};
  std::array<int, 2> TurnMode{-1, -1};
  // The sum of the reels' stamps when their wirings were last found all permutations or not.
  std::uint64_t FoldedSum = 0;
  bool FoldedPermutations = false;
};

}  // namespace t406
