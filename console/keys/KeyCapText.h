#pragma once

#include <QString>

#include "KeyCapPlace.h"

namespace t406 {

/// The accessible name of a cap: its printed character, its Cyrillic letter and its
/// upper left legend, for example "F, А, 5"; the space bar is "Space".
QString CapAccessibleName(const TKeyCap& cap);

/// All legends of a cap by their places, for example "upper left 5, upper right Ř,
/// lower left А, lower right F".
QString CapAccessibleDescription(const TKeyCap& cap);

}  // namespace t406
