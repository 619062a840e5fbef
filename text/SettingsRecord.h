#pragma once

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "KeySettings.h"
#include "Modes.h"

namespace t406 {

/// Reel n's settings as "N:TYPE,MAZE,SIDE,RIM,SHIFT" in numbers.
std::string ReelSettingWord(int reel, const ReelSetting& setting);
/// The positions of reels 1 to 10 as ten comma-separated numbers.
std::string PositionsWord(const std::array<int, kReelCount>& positions);

/// The settings record: every mode and the key in the words of t406-cli's options
/// (mode, chars, special, print, groups, series, reel, pos), so that a run can be
/// repeated exactly.
nlohmann::ordered_json SettingsRecord(const TMachineModes& modes, const TKeySettings& key);

}  // namespace t406
