#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "KeyGenerator.h"
#include "KeyText.h"

namespace t406::test {
namespace {

bool IsPermutation(std::array<int, kReelCount> values) {
  std::sort(values.begin(), values.end());
  for (int i = 0; i < kReelCount; ++i) {
    if (values[i] != i) return false;
  }
  return true;
}

// The seeded generator is defined by the code: these keys stay the same on every
// platform and standard library, so a key list printed for a class can be printed again.
TEST(KeyGeneratorTest, ASeedGivesTheSameKeysEverywhere) {
  KeySource source(1);
  EXPECT_EQ(source.Next(), 0x910A2DEC89025CC1ULL);
  KeySource first(1);
  KeySource again(1);
  EXPECT_EQ(KeyString(RandomKey(first)), KeyString(RandomKey(again)));
  EXPECT_EQ(KeyString(RandomKey(first)), KeyString(RandomKey(again)));
  KeySource one(1);
  KeySource two(2);
  EXPECT_NE(KeyString(RandomKey(one)), KeyString(RandomKey(two)));
}

TEST(KeyGeneratorTest, TypesAndMazesArePermutationsAndEveryKeyReadsBack) {
  for (const std::optional<std::uint64_t> seed : {std::optional<std::uint64_t>(3), std::optional<std::uint64_t>()}) {
    KeySource source(seed);
    std::set<std::string> keys;
    for (int i = 0; i < 500; ++i) {
      const TKeySettings key = RandomKey(source);
      std::array<int, kReelCount> types{};
      std::array<int, kReelCount> mazes{};
      for (int n = 0; n < kReelCount; ++n) {
        types[n] = key.reels[n].type;
        mazes[n] = key.reels[n].maze;
      }
      EXPECT_TRUE(IsPermutation(types));
      EXPECT_TRUE(IsPermutation(mazes));
      const KeyTextResult read = ReadKeyText(KeyString(key));
      ASSERT_TRUE(read) << read.error;
      EXPECT_EQ(*read.key, key);
      keys.insert(KeyString(key));
    }
    EXPECT_EQ(keys.size(), 500u);
  }
}

// Sides, shifts and positions are uniform: over many keys every value turns up about
// equally often (a loose bound that a fault such as a fixed value or a skew of the low
// values breaks, and chance does not).
TEST(KeyGeneratorTest, SidesShiftsAndPositionsAreUniform) {
  KeySource source(42);
  std::array<int, kContacts> positions{};
  std::array<int, kContacts> rims{};
  std::array<int, 3> sides{};
  constexpr int kKeys = 3000;
  for (int i = 0; i < kKeys; ++i) {
    const TKeySettings key = RandomKey(source);
    for (int n = 0; n < kReelCount; ++n) {
      ++positions[key.positions[n]];
      ++rims[key.reels[n].rim];
      ++sides[key.reels[n].side];
    }
  }
  constexpr int kExpected = kKeys * kReelCount / kContacts;
  for (int v = 0; v < kContacts; ++v) {
    EXPECT_NEAR(positions[v], kExpected, kExpected / 8) << v;
    EXPECT_NEAR(rims[v], kExpected, kExpected / 8) << v;
  }
  EXPECT_EQ(sides[0], 0);
  EXPECT_NEAR(sides[1], kKeys * 5, kKeys / 4);
}

TEST(KeyGeneratorTest, BelowStaysInRange) {
  KeySource source(7);
  for (const int n : {1, 2, 3, 10, 30}) {
    for (int i = 0; i < 1000; ++i) {
      const int value = source.Below(n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, n);
    }
  }
}

}  // namespace
}  // namespace t406::test
