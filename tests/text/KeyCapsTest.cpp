#include <gtest/gtest.h>

#include <array>
#include <string>

#include "KeyCaps.h"

namespace t406 {
namespace {

TEST(KeyCapsTest, TheLightCyanCapsCarryTheDigitsInOrder) {
  // The caps marked 0 to 9 at upper left: Q I E U Z F N H A G.
  std::string letters;
  for (const int key : NumeralCaps) letters.push_back(CapLetter(key));
  EXPECT_EQ(letters, "QIEUZFNHAG");
  for (int digit = 0; digit < 10; ++digit) EXPECT_EQ(CapDigit(NumeralCaps[digit]), digit);
  EXPECT_EQ(CapDigit(29), -1);
  EXPECT_EQ(CapDigit(kSpaceBar), -1);
}

TEST(KeyCapsTest, CapsAreFoundByNameAndByPcKey) {
  EXPECT_EQ(FindCapByName("sbtn_F")->tag, 0);
  EXPECT_EQ(FindCapByName("sbtn_space")->tag, kSpaceBar);
  EXPECT_EQ(FindCapByName("sbtn_f"), nullptr);
  EXPECT_EQ(FindCapByVirtualKey(0x51)->name, "sbtn_2");  // the Q key strikes the 2 cap
  EXPECT_EQ(FindCapByVirtualKey(0xBC)->name, "sbtn_A");  // the comma key strikes A
  EXPECT_EQ(FindCapByVirtualKey(0x31), nullptr);
  EXPECT_EQ(CapName(kSpaceBar), "sbtn_space");
  EXPECT_EQ(CapName(19), "sbtn_7");
}

TEST(KeyCapsTest, TheDigitReadingReplacesOnlyTheLightCyanLetters) {
  EXPECT_EQ(DigitReading("HAHAN IFZIG W2"), "78786 15419 W2");
}

}  // namespace
}  // namespace t406
