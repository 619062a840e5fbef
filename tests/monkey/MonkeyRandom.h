#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace t406::monkey {

/// The run's one source of chance: the same seed gives the same actions.
class MonkeyRandom {
 public:
  explicit MonkeyRandom(std::uint64_t seed) : FEngine(seed) {}

  /// 0..n - 1.
  int Below(int n) { return static_cast<int>(FEngine() % static_cast<std::uint64_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <class T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }

 private:
  std::mt19937_64 FEngine;
};

}  // namespace t406::monkey
