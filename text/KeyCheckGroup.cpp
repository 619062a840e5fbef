#include "KeyCheckGroup.h"

#include "Modes.h"
#include "Printer.h"

namespace t406 {

namespace {

// Cap F, Cyrillic А, is key 0: the first of the letter-print table.
constexpr int kCapF = 0;

/// A machine in its start settings, made once a thread: each check group sets it anew
/// rather than copying one, so that its reels' rows are built once a key.
TCipherMachine& CheckingMachine() {
  thread_local TCipherMachine machine = [] {
    TCipherMachine started;
    started.ApplyStartSettings();
    return started;
  }();
  return machine;
}

void StoreSetting(TCipherReel& reel, const ReelSetting& setting, int position) {
  reel.StoreIndexReelName(setting.type);
  reel.StoreIndexWiringMazeModulName(setting.maze);
  reel.StoreWiringMazeModulSide(setting.side);
  reel.StoreOuterRimShift(setting.rim);
  reel.StoreWiringMazeShift(setting.shift);
  reel.StoreIndexActCipher(position);
}

/// The key's settings stored into a machine no face shows, each reel rebuilt once
/// rather than once per setting, as its writers would. A setting out of range keeps
/// the start setting, as on a machine fresh from its start settings.
void StoreKey(TCipherMachine& machine, const TKeySettings& key) {
  const std::array<ReelSetting, kReelCount>& start = StartReelSettings();
  for (int n = 1; n <= kReelCount; ++n) {
    TCipherReel& reel = machine.Reel(n);
    reel.StoreReelSeries(key.series);
    StoreSetting(reel, start[n - 1], 0);
    StoreSetting(reel, key.reels[n - 1], key.positions[n - 1]);
    reel.FillLocalArrays();
  }
}

}  // namespace

std::string CheckGroup(const TKeySettings& key) {
  TCipherMachine& machine = CheckingMachine();
  StoreKey(machine, key);
  machine.UpdateModeIndex(k30Letters, kRus);
  TPrinter printer;
  for (int stroke = 0; stroke < kCheckStrokes; ++stroke) {
    machine.BitBtn12Click(kCapF, kEncipher,
                          [&](std::int16_t v) { printer.PrintResult(v, kEncipher, kLetters, kGroupsOff); });
  }
  const std::string& tape = printer.Tape();
  return tape.size() < kCheckGroupSize ? tape : tape.substr(tape.size() - kCheckGroupSize);
}

}  // namespace t406
