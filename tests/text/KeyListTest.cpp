/*
 * Checks that a sheet of keys reads back as the keys it was made from, whether it is a numbered
 * list, a list of JSON records or one key alone. Two helpers build lists from a seeded KeySource,
 * and ReadKeySheetText turns the text into entries that are looked up by number. Other tests feed
 * it stray blank lines and faulty lines, where the error must name the line and no entry may
 * remain. The last test covers only the wording of the numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "KeyGenerator.h"
#include "KeyList.h"
#include "KeyTestSupport.h"
#include "SettingsRecord.h"

namespace t406 {
namespace {

/// A list as --keygen prints it: the number, a tab and the key a line.
std::string KeygenList(int count, std::uint64_t seed, std::vector<TKeySettings>* keys = nullptr) {
  KeySource source(seed);
  std::string text;
  for (int number = 1; number <= count; ++number) {
    const TKeySettings key = RandomKey(source);
    // The keys are handed out only on request; callers that need just the text leave the pointer
    // null.
    if (keys) keys->push_back(key);
    text += KeyNumberText(number) + "\t" + KeyString(key) + "\n";
  }
  return text;
}

/// The same list as --keygen --json prints it: one record a line.
std::string KeygenJsonList(int count, std::uint64_t seed) {
  // The same seed and one RandomKey call per number give the same keys as KeygenList, so one
  // vector of expected keys serves both forms.
  KeySource source(seed);
  std::string text;
  for (int number = 1; number <= count; ++number) {
    const TKeySettings key = RandomKey(source);
    const nlohmann::ordered_json record{
        {"number", number}, {"key", KeyString(key)}, {"settings", SettingsRecord(TMachineModes{}, key)}};
    text += record.dump() + "\n";
  }
  return text;
}

TEST(KeyListTest, AKeygenListIsReadByNumberInBothForms) {
  std::vector<TKeySettings> keys;
  const std::string lines = KeygenList(31, 7, &keys);
  for (const std::string& text : {lines, KeygenJsonList(31, 7)}) {
    SCOPED_TRACE(text.substr(0, 40));
    const KeySheetText sheet = ReadKeySheetText(text);
    ASSERT_TRUE(sheet) << sheet.error;
    ASSERT_TRUE(sheet.IsList());
    ASSERT_EQ(sheet.keys.size(), 31u);
    for (int number = 1; number <= 31; ++number) {
      const KeySheetEntry* entry = sheet.Find(number);
      ASSERT_NE(entry, nullptr) << number;
      EXPECT_EQ(entry->key, keys[number - 1]) << number;
      EXPECT_EQ(entry->line, static_cast<std::uint64_t>(number));
    }
    EXPECT_EQ(sheet.Find(0), nullptr);
    EXPECT_EQ(sheet.Find(32), nullptr);
    EXPECT_EQ(KeyNumbersText(sheet), "01 to 31");
  }
}

TEST(KeyListTest, LineBreaksBlankLinesAndAByteOrderMarkDoNotCount) {
  std::vector<TKeySettings> keys;
  std::string text = KeygenList(3, 1, &keys);
  std::string crlf = "\xEF\xBB\xBF\r\n";
  for (const char ch : text) crlf += ch == '\n' ? std::string("\r\n\r\n") : std::string(1, ch);
  const KeySheetText sheet = ReadKeySheetText(crlf);
  ASSERT_TRUE(sheet) << sheet.error;
  ASSERT_EQ(sheet.keys.size(), 3u);
  EXPECT_EQ(sheet.Find(3)->key, keys[2]);
  EXPECT_EQ(sheet.Find(3)->line, 6u);  // after the empty first line, every key a blank line after
}

TEST(KeyListTest, ASingleKeyReadsAsItAlwaysDid) {
  struct Single {
    const char* name;
    std::string text;
    std::optional<int> number;
  };
  // The record is broken across lines on purpose: it must be taken as one JSON text, not as a list
  // with one record a line.
  const std::string record = "{\n  \"settings\": {\"series\": \"6k\",\n \"reel\": [\"1:0,0,1,0,0\", \"2:1,1,1,0,0\", "
                             "\"3:2,2,1,0,0\", \"4:3,3,1,0,0\", \"5:4,4,1,0,0\", \"6:5,5,1,0,0\", \"7:6,6,1,0,0\", "
                             "\"8:7,7,1,0,0\", \"9:8,8,1,0,0\", \"10:9,9,1,0,0\"],\n \"pos\": \"0,0,0,0,0,0,0,0,0,0\"}\n}\n";
  const std::array cases{
      Single{"key line", std::string(test::kStartKeyString), std::nullopt},
      Single{"key line among blank lines", "\n\n  " + std::string(test::kStartKeyString) + "  \n\n", std::nullopt},
      Single{"one numbered line", "12\t" + std::string(test::kStartKeyString) + "\n", 12},
      Single{"record over several lines", record, std::nullopt},
  };
  for (const Single& single : cases) {
    SCOPED_TRACE(single.name);
    const KeySheetText sheet = ReadKeySheetText(single.text);
    ASSERT_TRUE(sheet) << sheet.error;
    ASSERT_EQ(sheet.keys.size(), 1u);
    EXPECT_EQ(sheet.keys.front().key, test::StartKey());
    EXPECT_EQ(sheet.keys.front().number, single.number);
    // The number makes the list, not the count of keys: a single line "12<tab>key" is a list, a
    // bare key is not.
    EXPECT_EQ(sheet.IsList(), single.number.has_value());
  }
}

TEST(KeyListTest, FaultsOfAListNameTheLine) {
  const std::string list = KeygenList(3, 1);
  const std::string line2 = list.substr(list.find('\n') + 1, list.find('\n', list.find('\n') + 1) - list.find('\n'));
  struct Fault {
    const char* name;
    std::string text;
    std::string error;
  };
  const std::array faults{
      Fault{"a number twice", list + line2, "line 4: key 02 stands twice (first on line 2)"},
      Fault{"a line that is not a key", list + "hello\n", "line 4: series: must be 6K or 3K, found \"hello\""},
      Fault{"a key without a number", list + test::kStartKeyString + "\n",
            "line 4: each line of a key list starts with the key's number, as t406-cli --keygen prints it"},
      Fault{"two lines, the first without a number", std::string(test::kStartKeyString) + "\n" + list,
            "the text holds more than one line; give one key"},
      Fault{"a wrong check group", "7\t" + std::string(test::kStartKeyString).replace(
                                               std::string(test::kStartKeyString).size() - 5, 5, "AAAAA") + "\n" + list,
            "line 1: "},
      Fault{"a number out of range", list + "12345678901\t" + test::kStartKeyString,
            "line 4: the key's number must be a whole number 1 to 999999999"},
      Fault{"a key numbered 0", list + "00\t" + test::kStartKeyString,
            "line 4: the key's number must be a whole number 1 to 999999999"},
      Fault{"a JSON line that is no record", list + "{\"number\": 9}\n", "line 4: key record: settings: no \"series\""},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    const KeySheetText sheet = ReadKeySheetText(fault.text);
    EXPECT_FALSE(sheet);
    // One bad line voids the whole sheet: the good keys before it are not kept.
    EXPECT_TRUE(sheet.keys.empty());
    EXPECT_TRUE(sheet.error.starts_with(fault.error)) << sheet.error;
  }
}

TEST(KeyListTest, TheNumbersOfAListAreNamedInRuns) {
  struct Numbers {
    std::vector<int> numbers;
    std::string words;
  };
  // Numbers are sorted first, and neighbours join into a run, even a run of two. After eight runs
  // the rest is summed up by numbers, not runs: 17, 19 and 20 would be two runs but count as "3
  // more".
  const std::array cases{
      Numbers{{1}, "01"},
      Numbers{{1, 2}, "01 to 02"},
      Numbers{{5, 1, 3, 6, 7, 100}, "01, 03, 05 to 07 and 100"},
      Numbers{{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20}, "01, 03, 05, 07, 09, 11, 13, 15 and 3 more"},
  };
  for (const Numbers& numbers : cases) {
    SCOPED_TRACE(numbers.words);
    KeySheetText sheet;
    for (const int number : numbers.numbers) sheet.keys.push_back({number, TKeySettings{}, 1});
    EXPECT_EQ(KeyNumbersText(sheet), numbers.words);
  }
}

}  // namespace
}  // namespace t406
