#include "KeySettings.h"

namespace t406 {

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
    const TCipherReel& reel = machine.Reel(n);
    key.reels[n - 1] = ReelSetting{reel.GetIndexReelName(), reel.GetIndexWiringMazeModulName(),
                                   reel.GetWiringMazeModulSide(), reel.GetOuterRimShift(), reel.GetWiringMazeShift()};
  }
  key.positions = machine.Positions();
  return key;
}

}  // namespace t406
