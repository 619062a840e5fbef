#pragma once

#include <cstdint>

namespace t406 {

/// Where a reel takes its wiring and pins from.
enum TReelSeries : std::uint8_t { pUserReelSeries = 0, p3K = 1, p6K = 2 };

/// The stepping direction of a reel; it also sets where the reel senses its pin.
enum TDirection : std::uint8_t { pUp = 0, pDown = 1 };

/// The number of contacts on the signal path and of positions of a reel.
inline constexpr int kContacts = 30;

}  // namespace t406
