#pragma once

#include <cstdint>
#include <optional>

#include "KeyString.h"

namespace t406 {

/// Where random keys come from: the operating system's random source, or a seeded
/// generator whose output the code below defines (SplitMix64), the same on every
/// platform and library. Seeded keys are for teaching and tests: anyone with the seed
/// has them, so they are not secret.
class KeySource {
 public:
  /// Draws from the operating system (getrandom; in a browser its crypto source through
  /// getentropy); with a seed, from SplitMix64.
  explicit KeySource(std::optional<std::uint64_t> seed = std::nullopt);

  /// The next 64 random bits.
  std::uint64_t Next();
  /// A number 0..n-1, every value equally likely (draws that would favour the low
  /// values are thrown away).
  int Below(int n);

 private:
  std::optional<std::uint64_t> State;
};

/// A random key of the series: the reel types and the maze types each a permutation
/// of А..К (one body and one core of each type), sides, shifts and positions uniform.
TKeySettings RandomKey(KeySource& source, TReelSeries series = p6K);

}  // namespace t406
