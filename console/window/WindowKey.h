#pragma once

#include <string>
#include <string_view>

#include "KeyString.h"

namespace t406 {

/// Reads a key for this window: either accepted form (KeyText), and only the 6K
/// series, the one the window's reels are.
KeyTextResult ReadWindowKey(std::string_view utf8);

/// Why the window cannot take a key (it is not of the 6K series), or empty when it can.
std::string WindowKeyFault(const TKeySettings& key);

}  // namespace t406
