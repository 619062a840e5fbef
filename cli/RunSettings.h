#pragma once

#include <array>
#include <optional>
#include <string>

#include "CipherMachine.h"
#include "Modes.h"
#include "ReelTypes.h"

namespace t406 {

/// The settings of one reel that the command line can change.
struct ReelSetting {
  int type = 0;   ///< reel type 0..9
  int maze = 0;   ///< wiring maze type 0..9
  int side = 1;   ///< wiring maze side 1 or 2
  int rim = 0;    ///< outer rim shift 0..29
  int shift = 0;  ///< wiring maze shift 0..29
};

/// The window's start settings of reel n: reel type and wiring maze type n - 1.
constexpr std::array<ReelSetting, TCipherMachine::kReels> StartReelSettings() {
  std::array<ReelSetting, TCipherMachine::kReels> reels{};
  for (int i = 0; i < TCipherMachine::kReels; ++i) reels[i] = ReelSetting{i, i, 1, 0, 0};
  return reels;
}

/// Everything one run of the tool uses; the modes are selector item indices.
struct RunSettings {
  int deCodeMode = kEncipher;
  int mode30_10 = k30Letters;
  int specialMode = kRus;
  int printingMode = kLetters;
  int groups5Mode = kGroupsOn;
  TReelSeries series = p6K;
  std::array<ReelSetting, TCipherMachine::kReels> reels = StartReelSettings();
  std::array<int, TCipherMachine::kReels> positions{};
  bool skipDead = false;
  bool digits = false;
  bool json = false;
  bool trace = false;
  std::optional<std::string> keyText;  ///< the keys given as arguments; none: standard input
};

}  // namespace t406
