#pragma once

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

/// The key index of the space bar, and the key it is coded as.
inline constexpr int kSpaceBar = 30;
inline constexpr int kSpaceCodedAs = 29;
inline constexpr int kKeys = 31;

}  // namespace t406
