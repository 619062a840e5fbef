#pragma once

#include <string>

#include "KeyString.h"

namespace t406 {

/// The number of characters in a check group and the strokes of cap F that make it.
inline constexpr int kCheckGroupSize = 5;
inline constexpr int kCheckStrokes = 30;

/// The key's check group: the last five characters printed when, from the key's
/// settings and positions, in "Encipher", "30 letters", "RUS", "Letters" print with
/// groups off, the cap F (Cyrillic А) is struck 30 times.
std::string CheckGroup(const TKeySettings& key);

}  // namespace t406
