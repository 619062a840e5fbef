#include "KeyCheckGroup.h"

#include "Modes.h"
#include "Printer.h"

namespace t406 {

namespace {

// Cap F, Cyrillic А, is key 0: the first of the letter-print table.
constexpr int kCapF = 0;

/// A machine in its start settings, made once: each check group starts from a copy.
const TCipherMachine& StartedMachine() {
  static const TCipherMachine started = [] {
    TCipherMachine machine;
    machine.ApplyStartSettings();
    return machine;
  }();
  return started;
}

/// The key's settings stored into a machine no face shows, each reel rebuilt once
/// rather than once per setting, as its writers would.
void StoreKey(TCipherMachine& machine, const TKeySettings& key) {
  for (int n = 1; n <= kReelCount; ++n) {
    TCipherReel& reel = machine.Reel(n);
    const ReelSetting& setting = key.reels[n - 1];
    reel.SetReelSeries(key.series);
    reel.StoreIndexReelName(setting.type);
    reel.StoreIndexWiringMazeModulName(setting.maze);
    reel.StoreWiringMazeModulSide(setting.side);
    reel.StoreOuterRimShift(setting.rim);
    reel.StoreWiringMazeShift(setting.shift);
    reel.StoreIndexActCipher(key.positions[n - 1]);
    reel.FillLocalArrays();
  }
}

}  // namespace

std::string CheckGroup(const TKeySettings& key) {
  TCipherMachine machine = StartedMachine();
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
