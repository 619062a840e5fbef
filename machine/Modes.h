#pragma once

#include <array>

namespace t406 {

// The operating modes are the item indices of the five selectors.

/// "Ciphering Mode": "Plain text", "Decipher", "Encipher".
enum DeCodeMode : int { kPlainText = 0, kDecipher = 1, kEncipher = 2 };
/// "Printing Mode": "Letters", "Mixed", "Numbers".
enum PrintingMode : int { kLetters = 0, kMixed = 1, kNumbers = 2 };
/// "5-characters Groups": "OFF", "ON".
enum Groups5Mode : int { kGroupsOff = 0, kGroupsOn = 1 };
/// "Character Mode": "30 letters", "10 numerals".
enum Mode30_10 : int { k30Letters = 0, k10Numerals = 1 };
/// "Special Mode": "RUS  (30 ch)", "LAT  (26 ch)".
enum SpecialMode : int { kRus = 0, kLat = 1 };

/// The selectors' items as the machine's panel labels them, in item-index order (an
/// unused place is null).
inline constexpr std::array<const char*, 3> kDeCodeModeItems{"Plain text", "Decipher", "Encipher"};
inline constexpr std::array<const char*, 3> kPrintingModeItems{"Letters", "Mixed", "Numbers"};
inline constexpr std::array<const char*, 3> kGroups5ModeItems{"OFF", "ON", nullptr};
inline constexpr std::array<const char*, 3> kMode30_10Items{"30 letters", "10 numerals", nullptr};
inline constexpr std::array<const char*, 3> kSpecialModeItems{"RUS  (30 ch)", "LAT  (26 ch)", nullptr};

/// The five selectors, in the order ModeItem names them.
enum class ModeSelector : int { DeCodeMode, PrintingMode, Groups5Mode, Mode30_10, SpecialMode };
inline constexpr int kModeSelectors = 5;

/// The five selectors' item indices: the machine's modes in one value. The defaults are
/// t406-cli's; the window starts from its selectors' start items.
struct TMachineModes {
  int deCodeMode = kEncipher;
  int mode30_10 = k30Letters;
  int specialMode = kRus;
  int printingMode = kLetters;
  int groups5Mode = kGroupsOn;

  /// The item index of one selector.
  int Item(ModeSelector selector) const { return this->*Field(selector); }
  void SetItem(ModeSelector selector, int item) { this->*Field(selector) = item; }
  bool operator==(const TMachineModes&) const = default;

 private:
  static int TMachineModes::*Field(ModeSelector selector) {
    switch (selector) {
      case ModeSelector::DeCodeMode:
        return &TMachineModes::deCodeMode;
      case ModeSelector::PrintingMode:
        return &TMachineModes::printingMode;
      case ModeSelector::Groups5Mode:
        return &TMachineModes::groups5Mode;
      case ModeSelector::Mode30_10:
        return &TMachineModes::mode30_10;
      case ModeSelector::SpecialMode:
        break;
    }
    return &TMachineModes::specialMode;
  }
};

/// The key index of the space bar, and the key it is coded as.
inline constexpr int kSpaceBar = 30;
inline constexpr int kSpaceCodedAs = 29;
inline constexpr int kKeys = 31;

}  // namespace t406
