/*
 * Checks that a full key survives being written to a machine and read back, and that the modes and
 * the key are recorded as one JSON text with a fixed order of names and of numbers within each
 * reel.
 */
#include <gtest/gtest.h>

#include "KeySettings.h"
#include "SettingsRecord.h"

namespace t406 {
namespace {

TKeySettings SomeKey() {
  TKeySettings key;
  key.series = p3K;
  for (int i = 0; i < kReelCount; ++i) {
    // Neighbouring reels get different values, all in range: i = 2 gives type 7, maze 5, side 1,
    // rim 14, shift 27 and position 28, which the record shows as reel 3.
    key.reels[i] = ReelSetting{9 - i, (i + 3) % 10, 1 + i % 2, (7 * i) % 30, (11 * i + 5) % 30};
    key.positions[i] = (13 * i + 2) % 30;
  }
  return key;
}

TEST(KeySettingsTest, AKeyAppliedIsReadBack) {
  TCipherMachine machine;
  machine.ApplyStartSettings();
  EXPECT_EQ(KeySettingsOf(machine), TKeySettings{});
  ApplyKeySettings(machine, SomeKey());
  EXPECT_EQ(KeySettingsOf(machine), SomeKey());
  // The directions are the machine's, not the key's.
  EXPECT_EQ(machine.Reel(1).GetDirection(), pDown);
  EXPECT_EQ(machine.Reel(2).GetDirection(), pUp);
}

TEST(KeySettingsTest, TheRecordNamesEverySettingInTheOptionsWords) {
  TMachineModes modes{kDecipher, k10Numerals, kLat, kMixed, kGroupsOff};
  const auto record = SettingsRecord(modes, SomeKey());
  EXPECT_EQ(record.dump(),
            R"({"mode":"decipher","chars":"numerals","special":"lat","print":"mixed","groups":"off","series":"3k",)"
            R"("reel":["1:9,3,1,0,5","2:8,4,2,7,16","3:7,5,1,14,27","4:6,6,2,21,8","5:5,7,1,28,19","6:4,8,2,5,0",)"
            R"("7:3,9,1,12,11","8:2,0,2,19,22","9:1,1,1,26,3","10:0,2,2,3,14"],"pos":"2,15,28,11,24,7,20,3,16,29"})");
}

}  // namespace
}  // namespace t406
