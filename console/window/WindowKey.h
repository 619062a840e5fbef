#pragma once

#include <string_view>

#include "KeyString.h"

namespace t406 {

/// Reads a key for this window: either accepted form (KeyText), and only the 6K
/// series, the one the window's reels are.
KeyTextResult ReadWindowKey(std::string_view utf8);

}  // namespace t406
