/*
 * Carries key settings between a TCipherMachine and plain TKeySettings values. One helper reads a
 * single reel, and both the start settings and the snapshot of a machine are built from it, so the
 * two fill their fields alike. Reels are numbered from 1 and array slots from 0, hence the n - 1.
 */
#include "KeySettings.h"

namespace t406 {
namespace {

ReelSetting SettingOf(const TCipherReel& reel) {
  return {reel.GetIndexReelName(), reel.GetIndexWiringMazeModulName(), reel.GetWiringMazeModulSide(),
          reel.GetOuterRimShift(), reel.GetWiringMazeShift()};
}

}  // namespace

const std::array<ReelSetting, kReelCount>& StartReelSettings() {
  // Built once, on the first call, from a temporary machine; later calls return a reference to the
  // same array.
  static const std::array<ReelSetting, kReelCount> reels = [] {
    TCipherMachine machine;
    machine.ApplyStartSettings();
    std::array<ReelSetting, kReelCount> settings{};
    for (int n = 1; n <= kReelCount; ++n) settings[n - 1] = SettingOf(machine.Reel(n));
    return settings;
  }();
  return reels;
}

void ApplyKeySettings(TCipherMachine& machine, const TKeySettings& key) {
  for (int n = 1; n <= kReelCount; ++n) {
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
  for (int n = 1; n <= kReelCount; ++n) {
    key.reels[n - 1] = SettingOf(machine.Reel(n));
  }
  key.positions = machine.Positions();
  return key;
}

}  // namespace t406
