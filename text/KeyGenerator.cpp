#include "KeyGenerator.h"

#ifdef __EMSCRIPTEN__
#include <unistd.h>  // getentropy, which reads the browser's crypto source
#else
#include <sys/random.h>
#endif

#include <cerrno>
#include <numeric>
#include <stdexcept>

namespace t406 {

namespace {

#ifdef __EMSCRIPTEN__
std::uint64_t SystemRandom() {
  std::uint64_t value = 0;
  if (getentropy(&value, sizeof value) != 0) throw std::runtime_error("cannot read the system's random source");
  return value;
}
#else
std::uint64_t SystemRandom() {
  std::uint64_t value = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&value);
  std::size_t got = 0;
  while (got < sizeof value) {
    const ssize_t n = getrandom(bytes + got, sizeof value - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("cannot read the system's random source");
    got += static_cast<std::size_t>(n);
  }
  return value;
}
#endif

/// Fisher-Yates: entry i of the result is drawn from the entries not yet placed.
std::array<int, kReelCount> Permutation(KeySource& source) {
  std::array<int, kReelCount> values{};
  std::iota(values.begin(), values.end(), 0);
  for (int i = kReelCount - 1; i > 0; --i) std::swap(values[i], values[source.Below(i + 1)]);
  return values;
}

}  // namespace

KeySource::KeySource(std::optional<std::uint64_t> seed) : State(seed) {}

std::uint64_t KeySource::Next() {
  if (!State) return SystemRandom();
  // SplitMix64 (Steele, Lea and Flood): a Weyl sequence stirred by two multiplications.
  std::uint64_t z = (*State += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int KeySource::Below(int n) {
  const auto range = static_cast<std::uint64_t>(n);
  // 2^64 mod n: draws below it would make the low values more likely.
  const std::uint64_t threshold = (0 - range) % range;
  std::uint64_t draw = Next();
  while (draw < threshold) draw = Next();
  return static_cast<int>(draw % range);
}

TKeySettings RandomKey(KeySource& source, TReelSeries series) {
  TKeySettings key;
  key.series = series;
  const auto types = Permutation(source);
  const auto mazes = Permutation(source);
  for (int i = 0; i < kReelCount; ++i) {
    ReelSetting& reel = key.reels[i];
    reel.type = types[i];
    reel.maze = mazes[i];
    reel.side = 1 + source.Below(2);
    reel.rim = source.Below(kContacts);
    reel.shift = source.Below(kContacts);
  }
  for (int& position : key.positions) position = source.Below(kContacts);
  return key;
}

}  // namespace t406
