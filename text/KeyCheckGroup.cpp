#include "KeyCheckGroup.h"

#include "Modes.h"
#include "Printer.h"

namespace t406 {

namespace {

// Cap F, Cyrillic А, is key 0: the first of the letter-print table.
constexpr int kCapF = 0;

}  // namespace

std::string CheckGroup(const TKeySettings& key) {
  TCipherMachine machine;
  machine.ApplyStartSettings();
  ApplyKeySettings(machine, key);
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
