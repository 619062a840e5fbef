#pragma once

#include <array>
#include <optional>
#include <vector>

#include "ReplayModel.h"

namespace t406::monkey {

/// What the window must show after the operator's actions so far: the replay model fed
/// every event the actions produced, each reel's face, and the caps that PC keys hold.
class Expectation {
 public:
  /// A PC key held down, and whether it put its cap down (the cap was live then).
  struct HeldKey {
    int qtKey = 0;
    int tag = 0;
    bool capDown = false;
  };

  /// Logs the event and feeds it to the model. A stroke, a rotor phase reset, a counter
  /// reset or a cleared tape is a step that undo takes back (a typed text's strokes are one
  /// step); a mode, a reel setting or a position that changes forgets every step.
  void Record(const ReplayEvent& event);
  /// The strokes recorded until EndText are one step.
  void BeginText();
  void EndText();
  /// Takes the last step back: the model becomes a run that never made it.
  void Undo();
  /// How many steps undo can take back.
  std::size_t UndoSteps() const { return FStepStarts.size(); }
  const ReplayModel& Model() const { return FModel; }
  const std::vector<ReplayEvent>& Events() const { return FEvents; }

  /// Whether the cap with key index tag is live in the current modes.
  bool CapLive(int tag) const;

  bool ShowsSettings(int reel) const { return FShowsSettings[Index(reel)]; }
  void ToggleFace(int reel) { FShowsSettings[Index(reel)] = !FShowsSettings[Index(reel)]; }
  /// Whether the operator has chosen a shift on the reel, so its shift boxes are coloured.
  bool ShiftsColoured(int reel) const { return FShiftsColoured[Index(reel)]; }
  void MarkShiftsColoured(int reel) { FShiftsColoured[Index(reel)] = true; }

  const std::optional<HeldKey>& Held() const { return FHeld; }
  /// A mapped PC key went down: its cap goes down if live.
  void KeyDown(int qtKey, int tag);
  /// The held key came up: its cap strikes if it went down and is live now.
  void KeyUp();

 private:
  static std::size_t Index(int reel) { return static_cast<std::size_t>(reel - 1); }

  ReplayModel FModel;
  std::vector<ReplayEvent> FEvents;
  // The model when the history was last forgotten, the events it had seen, and where each
  // step that undo can take back begins among the events.
  ReplayModel FForgotten;
  std::size_t FForgottenAt = 0;
  std::vector<std::size_t> FStepStarts;
  bool FInText = false;
  std::array<bool, 10> FShowsSettings{};
  std::array<bool, 10> FShiftsColoured{};
  std::optional<HeldKey> FHeld;
};

}  // namespace t406::monkey
