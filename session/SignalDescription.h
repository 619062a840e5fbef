#pragma once

#include <string>

#include "SignalRoad.h"

namespace t406 {

/// The road in words, for a screen reader: the key, each contact the signal takes (the
/// numbers of --trace), what was printed, which reels stepped and which reels held the
/// chains.
std::string DescribeRoad(const SignalRoad& road);

}  // namespace t406
