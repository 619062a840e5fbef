#pragma once

namespace t406 {

/// The controls of a reel's face that a setting is mirrored into.
enum class ReelControl {
  UpDown,            ///< value: the up/down position, that is minus the reel position
  ReelName,          ///< value: item index = reel type 0..9
  MazeModulName,     ///< value: item index = wiring maze type 0..9
  MazeModulSide,     ///< value: item index = side - 1
  OuterRimShift,     ///< value: item index = shift 0..29
  WiringMazeShift,   ///< value: item index = shift 0..29
};

/// What a reel tells the face that shows it. A reel with no observer is silent.
class ReelObserver {
 public:
  virtual ~ReelObserver() = default;
  /// Shows a value in one control without raising that control's change handler.
  virtual void Mirror(ReelControl control, int value) = 0;
  /// The seven letter windows follow the reel's position and type.
  virtual void UpdateReelCiphers() = 0;
  /// The seven pin markers follow the reel's position and pins.
  virtual void UpdateBlockPins() = 0;
};

}  // namespace t406
