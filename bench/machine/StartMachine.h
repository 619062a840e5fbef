#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "CipherMachine.h"

namespace t406::bench {

/// The machine as the window starts it: start settings, "30 letters", "RUS".
inline TCipherMachine StartMachine() {
  TCipherMachine machine;
  machine.ApplyStartSettings();
  machine.UpdateModeIndex(k30Letters, kRus);
  return machine;
}

/// Random keys that are live in "Encipher" with "30 letters": all but key 29.
inline std::vector<std::int8_t> RandomLiveKeys(std::size_t count) {
  std::mt19937 random(1);
  std::vector<std::int8_t> keys(count);
  for (std::int8_t& key : keys) {
    do key = static_cast<std::int8_t>(random() % 31); while (key == 29);
  }
  return keys;
}

}  // namespace t406::bench
