/*
 * Builds a JSON record of the machine modes and the key, with the values written as option words.
 * The ordered JSON type keeps the members in the order listed.
 */
#include "SettingsRecord.h"

#include "SettingWords.h"

namespace t406 {

// Reel 4 with type 0, maze 3, side 2, rim 29 and shift 0 gives "4:0,3,2,29,0".
std::string ReelSettingWord(int reel, const ReelSetting& setting) {
  return std::to_string(reel) + ":" + std::to_string(setting.type) + "," + std::to_string(setting.maze) + "," +
         std::to_string(setting.side) + "," + std::to_string(setting.rim) + "," + std::to_string(setting.shift);
}

std::string PositionsWord(const std::array<int, kReelCount>& positions) {
  std::string word;
  for (const int position : positions) {
    // The word is empty only before the first position, so no comma leads.
    if (!word.empty()) word += ',';
    word += std::to_string(position);
  }
  return word;
}

nlohmann::ordered_json SettingsRecord(const TMachineModes& modes, const TKeySettings& key) {
  using Json = nlohmann::ordered_json;
  Json reels = Json::array();
  for (int n = 1; n <= kReelCount; ++n) reels.push_back(ReelSettingWord(n, key.reels[n - 1]));
  // Each mode value indexes its word table unchecked, so it must be 0 to 2 for mode and print and
  // 0 or 1 for the others.
  return Json{
      {"mode", kModeWords[modes.deCodeMode]},       {"chars", kCharsWords[modes.mode30_10]},
      {"special", kSpecialWords[modes.specialMode]}, {"print", kPrintWords[modes.printingMode]},
      {"groups", kGroupsWords[modes.groups5Mode]},   {"series", SeriesWord(key.series)},
      {"reel", std::move(reels)},                    {"pos", PositionsWord(key.positions)},
  };
}

}  // namespace t406
