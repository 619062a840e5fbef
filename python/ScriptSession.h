#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "KeySettings.h"
#include "Modes.h"
#include "Session.h"

namespace t406::python {

/// The operator's session as a script drives it: keys named as t406-cli names them,
/// faults thrown as Faults, the tape in UTF-8. Every call holds the session's lock, so
/// that threads sharing it strike one call after the other.
class ScriptSession {
 public:
  ScriptSession(const std::optional<TKeySettings>& key, const TMachineModes& modes);

  /// Strikes the keys a UTF-8 text names, as one step for undo; what they printed. A
  /// fault strikes nothing.
  std::string Type(std::string_view utf8, bool skipDead);
  /// Strikes one live cap; what it printed.
  std::string Strike(int key);
  /// The key index a cap's name (sbtn_...) or one character names in the modes now.
  int KeyOfCap(std::string_view name);
  /// Takes back the last act; false when there is none.
  bool Undo();

  /// Codes key indices at the reels' positions, stepping them as striking would, and
  /// prints nothing: out[i] is the result of keys[i]. A key that is no live cap stops it
  /// before anything is coded. The reels stand where the keys left them; undo forgets.
  template <class Index>
  void Code(const Index* keys, std::size_t count, std::int8_t* out);

  std::string Tape();
  std::array<int, kReelCount> Positions();
  void SetPositions(const std::array<int, kReelCount>& positions);
  int GroupCount();
  int LetterCount();
  TKeySettings Key();
  TKeySettings StartKey();
  void ApplyKey(const TKeySettings& key);
  TMachineModes Modes();
  void SetModes(const TMachineModes& modes);
  /// The --trace line of the last keystroke, if there is one.
  std::optional<nlohmann::ordered_json> Trace();

  void RotorPhase();
  void ClearTape();
  void ResetCounters();

 private:
  /// Strikes keys through the session; what the tape gained, in UTF-8.
  std::string Printed(std::size_t tapeBefore);
  /// Undo steps and stroke numbers in step: the strokes before each step undo can take back.
  void NoteStep(std::uint64_t strokesBefore);
  bool IsLive(int key) const;
  [[noreturn]] void ThrowNotLive(int key, std::uint64_t position) const;

  std::mutex Mutex;
  TSession Session;
  std::uint64_t Strokes = 0;                 ///< keystrokes that stand, for the trace's number
  std::vector<std::uint64_t> StrokesBefore;  ///< Strokes before each step of the undo history
};

}  // namespace t406::python
