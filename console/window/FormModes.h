#pragma once

#include "Modes.h"

namespace t406::layout {

/// The modes of the selectors' start items, as the layout gives them.
TMachineModes StartModes();

}  // namespace t406::layout
