#pragma once

#include <string_view>
#include <vector>

#include "CipherMachine.h"

namespace t406::test {

/// The printer's letters of the keys, by key index; also how the keys are known.
inline constexpr std::string_view kKeyLetters = "FADULT5PBRKVZJGHCNE7QWXIOSM8Y2 ";

/// The key index of a key letter ('_' is the space bar).
inline int KeyOf(char letter) {
  if (letter == '_') return 30;
  return static_cast<int>(kKeyLetters.find(letter));
}

/// A machine in the window's start state, in the given character and special modes.
inline TCipherMachine StartMachine(int mode30_10 = k30Letters, int special = kRus) {
  TCipherMachine machine;
  machine.ApplyStartSettings();
  machine.UpdateModeIndex(mode30_10, special);
  return machine;
}

/// Strikes the keys named by their letters; the results, -1 shown as '*'.
inline std::string Strike(TCipherMachine& machine, std::string_view keys, int deCodeMode) {
  std::string printed;
  for (char letter : keys) {
    machine.BitBtn12Click(KeyOf(letter), deCodeMode, [&printed](std::int16_t v) {
      printed += v < 0 ? '*' : kKeyLetters[static_cast<std::size_t>(v)];
    });
  }
  return printed;
}

}  // namespace t406::test
