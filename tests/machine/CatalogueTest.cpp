/*
 * Checks the constant tables: wiring and pins for the 3K and 6K series, and the 30 letter codes in
 * Ciphers. The tables are flat with ten types to a row, so the entry for a position and type is at
 * position * 10 + type. Two tests go through whole columns by property, and the others fix single
 * entries so that the layout and the letter order cannot shift unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "ReelAlphabet.h"
#include "ReelCatalogue.h"

namespace t406 {
namespace {

struct PinColumns {
  const char* name;
  const CatalogueTable& table;
  std::array<int, 10> counts;
};

TEST(Catalogue, EveryWiringColumnIsAPermutationOf1To30) {
  for (const CatalogueTable* table : {&ContactTable3K, &ContactTable6K}) {
    for (int type = 0; type < 10; ++type) {
      SCOPED_TRACE(testing::Message() << (table == &ContactTable3K ? "3K" : "6K") << " type " << type);
      std::array<int, 30> column{};
      for (int position = 0; position < 30; ++position) column[position] = (*table)[position * 10 + type];
      // Once sorted, a repeated, missing or out-of-range contact shows up as a difference from 1
      // to 30. Wiring values count from 1, though position and type count from 0.
      std::sort(column.begin(), column.end());
      std::array<int, 30> expected{};
      std::iota(expected.begin(), expected.end(), 1);
      EXPECT_EQ(column, expected);
    }
  }
}

TEST(Catalogue, PinColumnsHoldOnlyZeroAndOneWithTheirCounts) {
  const std::array<PinColumns, 2> columns = {{
      {"3K", BlockPinTable3K, {13, 17, 7, 23, 7, 13, 23, 7, 17, 13}},
      {"6K", BlockPinTable6K, {19, 11, 7, 19, 7, 17, 17, 11, 7, 23}},
  }};
  for (const PinColumns& c : columns) {
    for (int type = 0; type < 10; ++type) {
      SCOPED_TRACE(testing::Message() << c.name << " type " << type);
      int pins = 0;
      for (int position = 0; position < 30; ++position) {
        const int entry = c.table[position * 10 + type];
        EXPECT_TRUE(entry == 0 || entry == 1);
        // The sum is a pin count only because the entries are 0 or 1.
        pins += entry;
      }
      EXPECT_EQ(pins, c.counts[type]);
    }
  }
}

TEST(Catalogue, RowIsThePositionAndColumnTheType) {
  // Entry 10 is position 1 of type 0 and entry 1 is position 0 of type 1. Their values, 22 and 20,
  // would change places if rows and columns were swapped.
  EXPECT_EQ(ContactTable6K[0 * 10 + 0], 13);
  EXPECT_EQ(ContactTable6K[1 * 10 + 0], 22);
  EXPECT_EQ(ContactTable6K[0 * 10 + 1], 20);
  EXPECT_EQ(ContactTable3K[29 * 10 + 9], 13);
  EXPECT_EQ(BlockPinTable6K[0 * 10 + 0], 1);
  EXPECT_EQ(BlockPinTable6K[1 * 10 + 0], 1);
  EXPECT_EQ(BlockPinTable6K[2 * 10 + 0], 1);
  EXPECT_EQ(BlockPinTable6K[3 * 10 + 0], 0);
  EXPECT_EQ(BlockPinTable3K[0 * 10 + 0], 0);
  EXPECT_EQ(BlockPinTable3K[1 * 10 + 0], 1);
}

TEST(Catalogue, ReelAlphabetIsTheCyrillicRunWithoutThreeLettersThenShortI) {
  EXPECT_EQ(Ciphers[0], 0xC0);   // А
  EXPECT_EQ(Ciphers[8], 0xC8);   // И
  EXPECT_EQ(Ciphers[9], 0xCA);   // К: Й is left out here
  EXPECT_EQ(Ciphers[25], 0xDB);  // Ы: Ъ is left out
  EXPECT_EQ(Ciphers[26], 0xDC);  // Ь
  EXPECT_EQ(Ciphers[27], 0xDE);  // Ю: Э is left out
  EXPECT_EQ(Ciphers[28], 0xDF);  // Я
  EXPECT_EQ(Ciphers[29], 0xC9);  // Й last
  // The range stops short of entry 29, whose 0xC9 is lower than the 0xDF before it.
  EXPECT_TRUE(std::is_sorted(Ciphers.begin(), Ciphers.begin() + 29));
}

}  // namespace
}  // namespace t406
