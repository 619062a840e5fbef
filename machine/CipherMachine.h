#pragma once

#include <array>
#include <cstdint>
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
  static constexpr int kReels = kReelCount;

  /// Ten new reels (user series, position 0) and mode index 0.
  TCipherMachine() = default;

  /// The start settings: series p6K, reel type and wiring maze type n - 1 on reel n,
  /// pDown on the odd reels and pUp on the even ones.
  void ApplyStartSettings();

  /// Reel n, 1..10.
  TCipherReel& Reel(int n) { return Reels[n - 1]; }
  const TCipherReel& Reel(int n) const { return Reels[n - 1]; }
  /// The ten positions, reel 1 first.
  std::array<int, kReels> Positions() const;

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
    print(static_cast<std::int16_t>(trace ? CipherKeyTraced(coded, deCodeMode, *trace) : CipherKey(coded, deCodeMode)));
    return StepReelStack();
  }

  /// Enciphers or deciphers key 0..29 at the current positions: a key index or -1.
  /// Follows only the contacts the signal uses; changes no state.
  int CipherKey(int key, int deCodeMode) const;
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
  StepReport StepReelStack();

 private:
  template <class Forward, class Backward>
  int Walk(int c, int deCodeMode, Forward&& forward, Backward&& backward) const;
  bool AllPermutations() const;

  std::array<TCipherReel, kReels> Reels{};
  int ModeIndex = 0;
};

}  // namespace t406
