#pragma once

// Keystrokes recorded with the machine and printer libraries, as the window strikes them.

#include <string_view>

#include "CipherMachine.h"
#include "KeyCaps.h"
#include "Printer.h"
#include "StrokeRecord.h"

namespace t406::test {

/// The modes and the keys struck before the one that is recorded, from the start state.
struct StrokeCase {
  const char* name;
  int deCodeMode;
  int mode30_10;
  int specialMode;
  std::string_view before;  ///< keys struck first, by their legends
  char key;                 ///< the recorded key's legend; ' ' for the space bar
};

/// The record of the case's key, struck after its other keys on a machine in the start
/// state, printing letters in groups of five.
inline StrokeRecord Recorded(const StrokeCase& c, TCipherMachine* after = nullptr) {
  TCipherMachine machine;
  machine.ApplyStartSettings();
  machine.UpdateModeIndex(c.mode30_10, c.specialMode);
  TPrinter printer;
  const auto print = [&](std::int16_t v) { return printer.PrintResult(v, c.deCodeMode, kLetters, kGroupsOn); };
  for (const char key : c.before) StrikeRecorded(machine, KeyNamedBy(static_cast<unsigned char>(key), false), c.deCodeMode, print);
  const StrokeRecord record = StrikeRecorded(machine, KeyNamedBy(static_cast<unsigned char>(c.key), false), c.deCodeMode, print);
  if (after != nullptr) *after = machine;
  return record;
}

}  // namespace t406::test
