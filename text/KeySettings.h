#pragma once

#include <array>

#include "CipherMachine.h"
#include "ReelTypes.h"

namespace t406 {

/// The settings of one reel that a key gives.
struct ReelSetting {
  int type = 0;   ///< reel type 0..9
  int maze = 0;   ///< wiring maze type 0..9
  int side = 1;   ///< wiring maze side 1 or 2
  int rim = 0;    ///< outer rim shift 0..29
  int shift = 0;  ///< wiring maze shift 0..29
  friend bool operator==(const ReelSetting&, const ReelSetting&) = default;
};

/// The reels' settings as the machine's start settings leave them, reel 1 first.
const std::array<ReelSetting, kReelCount>& StartReelSettings();

/// A key: the reel series, the settings of reels 1 to 10 and their start positions.
struct TKeySettings {
  TReelSeries series = p6K;
  std::array<ReelSetting, kReelCount> reels = StartReelSettings();
  std::array<int, kReelCount> positions{};
  friend bool operator==(const TKeySettings&, const TKeySettings&) = default;
};

/// Sets every reel through its writers (so that a face that shows it follows), then
/// the positions. The modes and the reels' directions stay.
void ApplyKeySettings(TCipherMachine& machine, const TKeySettings& key);
/// The key the machine's reels are set to now (reel 1's series for all of them).
TKeySettings KeySettingsOf(const TCipherMachine& machine);

}  // namespace t406
