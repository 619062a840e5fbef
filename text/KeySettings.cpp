#include "KeySettings.h"

namespace t406 {
namespace {

ReelSetting SettingOf(const TCipherReel& reel) {
  return {reel.GetIndexReelName(), reel.GetIndexWiringMazeModulName(), reel.GetWiringMazeModulSide(),
          reel.GetOuterRimShift(), reel.GetWiringMazeShift()};
}

}  // namespace

const std::array<ReelSetting, TCipherMachine::kReels>& StartReelSettings() {
  static const std::array<ReelSetting, TCipherMachine::kReels> reels = [] {
    TCipherMachine machine;
    machine.ApplyStartSettings();
    std::array<ReelSetting, TCipherMachine::kReels> settings{};
    for (int n = 1; n <= TCipherMachine::kReels; ++n) settings[n - 1] = SettingOf(machine.Reel(n));
    return settings;
  }();
  return reels;
}

void ApplyKeySettings(TCipherMachine& machine, const TKeySettings& key) {
  for (int n = 1; n <= TCipherMachine::kReels; ++n) {
    TCipherReel& reel = machine.Reel(n);
    const ReelSetting& setting = key.reels[n - 1];
    reel.SetReelSeries(key.series);
    reel.SetIndexReelName(setting.type);
    reel.SetIndexWiringMazeModulName(setting.maze);
    reel.SetWiringMazeModulSide(setting.side);
    reel.SetOuterRimShift(setting.rim);
    reel.SetWiringMazeShift(setting.shift);
    reel.SetIndexActCipher(key.positions[n - 1]);
  }
}

TKeySettings KeySettingsOf(const TCipherMachine& machine) {
  TKeySettings key;
  key.series = machine.Reel(1).GetReelSeries();
  for (int n = 1; n <= TCipherMachine::kReels; ++n) {
    key.reels[n - 1] = SettingOf(machine.Reel(n));
  }
  key.positions = machine.Positions();
  return key;
}

}  // namespace t406
