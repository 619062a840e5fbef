#pragma once

#include <string>

namespace t406 {

/// The machine as the window lays it out, for the page to draw: the caps with their
/// legends, faces and places, the reel alphabet, the enable rows, the selectors, the
/// reels', counters' and tape's places, as one JSON text.
std::string PageFactsJson();

}  // namespace t406
