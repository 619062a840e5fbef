#pragma once

#include <QRect>

#include "KeyCaps.h"

namespace t406 {

inline constexpr int kCapSize = 45;
inline constexpr int kSpaceBarWidth = 281;

/// The place of a cap on its page: three staggered rows of 45 x 45 caps and the bar
/// below them, the caps standing in the rows in the order of the cap table.
QRect CapPlace(const TKeyCap& cap);

}  // namespace t406
