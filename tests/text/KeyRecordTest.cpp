/*
 * Checks that a JSON record gives the same key as its written form, and that a faulty record ends
 * in a message instead of an exception. ReadKeyText takes the text and returns either a key or an
 * error; good records are compared through KeyString, bad ones by their message. The later tests
 * go to the limits: numbers no double can hold and values thousands of characters long, which a
 * message may quote only in part.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "KeyTestSupport.h"
#include "KeyText.h"

namespace t406::test {
namespace {

// A record as t406-cli --json prints it; everything but the key is ignored.
constexpr const char* kRunRecord =
    R"({"tape":"JNKZX","positions":[1,2,3,4,5,6,7,8,9,10],"struck":5,"settings":{"mode":"decipher",)"
    R"("chars":"letters","special":"rus","print":"letters","groups":"on","series":"6k",)"
    R"("reel":["1:0,0,1,0,0","2:1,1,1,0,0","3:2,2,1,0,0","4:3,3,1,0,0","5:4,4,1,0,0","6:5,5,1,0,0",)"
    R"("7:6,6,1,0,0","8:7,7,1,0,0","9:8,8,1,0,0","10:9,9,1,0,0"],"pos":"0,0,0,0,0,0,0,0,0,0"}})";

struct Record {
  const char* name;
  const char* json;
  const char* key;  ///< the canonical key it gives
};

// The second record has no "settings" around it, lists reel 10 first and uses letters for numbers.
// The canonical key still has the reels in order, with "10:К,К,2,Й,А" as its last reel group,
// КК2ЙА.
static constexpr std::array kRecords = {
    Record{"run record", kRunRecord, kStartKeyString},
    Record{"bare settings in reel letters, any order",
           R"({"series":"3K","pos":"ЙАБВГДЕЖЗИ","reel":["10:К,К,2,Й,А","1:А,А,1,А,А","2:Б,Б,1,А,А","3:В,В,1,А,А",)"
           R"("4:Г,Г,1,А,А","5:Д,Д,1,А,А","6:Е,Е,1,А,А","7:Ж,Ж,1,А,А","8:З,З,1,А,А","9:И,И,1,А,А"]})",
           "3K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК2ЙА ЙАБВГДЕЖЗИ"},
};

TEST(KeyRecordTest, TheSettingsOfARecordGiveTheKey) {
  // A record saved by hand or pasted from a terminal may stand after blanks and line breaks.
  for (const std::string lead : {"", " \n\t\r\n  "}) {
    for (const Record& record : kRecords) {
      SCOPED_TRACE(std::string(record.name) + ", after " + std::to_string(lead.size()) + " blanks");
      const std::string json = lead + record.json;
      // The text must first be recognised as a key, even with blanks and line breaks before the
      // brace.
      ASSERT_TRUE(LooksLikeKey(json));
      const KeyTextResult read = ReadKeyText(json);
      ASSERT_TRUE(read) << read.error;
      // Only the length of the expected text is compared, so a row may leave out what KeyString
      // adds at the end, as the second one does.
      EXPECT_EQ(KeyString(*read.key).substr(0, std::string(record.key).size()), record.key);
    }
  }
}

struct Fault {
  const char* name;
  const char* json;
  const char* message;
};

// Each row reaches one particular check. The repeated reel comes in a list of ten, so the count is
// right and only the duplicate is left to report. The unknown series is reported although reels
// and positions are missing too, so the series is judged before them.
static constexpr std::array kFaults = {
    Fault{"not JSON", R"({"settings": )", "the key record is not valid JSON at byte"},
    Fault{"settings not an object", R"({"settings":[1,2]})", "key record: settings: must be a JSON object"},
    Fault{"no reels", R"({"settings":{"series":"6k","pos":"0,0,0,0,0,0,0,0,0,0"}})", "key record: settings: no \"reel\""},
    Fault{"nine reels",
          R"({"series":"6k","pos":"0,0,0,0,0,0,0,0,0,0","reel":["1:0,0,1,0,0","2:0,0,1,0,0","3:0,0,1,0,0",)"
          R"("4:0,0,1,0,0","5:0,0,1,0,0","6:0,0,1,0,0","7:0,0,1,0,0","8:0,0,1,0,0","9:0,0,1,0,0"]})",
          "reel: expected ten reels"},
    Fault{"a reel twice",
          R"({"series":"6k","pos":"0,0,0,0,0,0,0,0,0,0","reel":["1:0,0,1,0,0","1:0,0,1,0,0","3:0,0,1,0,0",)"
          R"("4:0,0,1,0,0","5:0,0,1,0,0","6:0,0,1,0,0","7:0,0,1,0,0","8:0,0,1,0,0","9:0,0,1,0,0","10:0,0,1,0,0"]})",
          "reel \"1:0,0,1,0,0\": reel 1 is given twice"},
    Fault{"side 3",
          R"({"series":"6k","pos":"0,0,0,0,0,0,0,0,0,0","reel":["1:0,0,1,0,0","2:0,0,3,0,0","3:0,0,1,0,0",)"
          R"("4:0,0,1,0,0","5:0,0,1,0,0","6:0,0,1,0,0","7:0,0,1,0,0","8:0,0,1,0,0","9:0,0,1,0,0","10:0,0,1,0,0"]})",
          "reel \"2:0,0,3,0,0\": SIDE must be 1 or 2"},
    Fault{"position 30",
          R"({"series":"6k","pos":"0,0,0,0,0,0,0,0,0,30","reel":["1:0,0,1,0,0","2:0,0,1,0,0","3:0,0,1,0,0",)"
          R"("4:0,0,1,0,0","5:0,0,1,0,0","6:0,0,1,0,0","7:0,0,1,0,0","8:0,0,1,0,0","9:0,0,1,0,0","10:0,0,1,0,0"]})",
          "the position of reel 10 must be 0..29"},
    Fault{"unknown series", R"({"settings":{"series":"9k"}})", "series: must be 6k or 3k, found \"9k\""},
    Fault{"series not a string", R"({"settings":{"series":6}})", "series: expected a string"},
};

TEST(KeyRecordTest, FaultsSayWhatIsWrongWithTheRecord) {
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    const KeyTextResult read = ReadKeyText(fault.json);
    EXPECT_FALSE(read.key.has_value());
    // The message may stand anywhere in the error, which leaves room for a prefix or for details
    // such as the byte number.
    EXPECT_NE(read.error.find(fault.message), std::string::npos) << read.error;
  }
}

// Numbers beyond a double are the record's fault like any other, never an exception out
// of the reader; a long one is quoted as an excerpt. A number too small for a double reads
// as zero, and the record then fails where a string belongs.
TEST(KeyRecordTest, NumbersOutOfRangeAreTheRecordsFault) {
  // 400 digits are far beyond the largest double, about 1.8e308, even without an exponent. The
  // message quotes the first 40 and gives the full length.
  const std::string digits(400, '7');
  const std::string excerpt = std::string(40, '7') + "… (400 characters)";
  const struct {
    std::string name, json, message;
  } cases[] = {
      {"overflow", R"({"x":1e400})", "a number in the record is out of range: 1e400"},
      {"negative overflow", R"({"x":-1e400})", "a number in the record is out of range: -1e400"},
      {"in a reel", R"({"settings":{"series":"6k","reel":[1e999]}})", "a number in the record is out of range: 1e999"},
      {"400 digits", R"({"x":)" + digits + "}", "a number in the record is out of range: " + excerpt},
      {"underflow reads as zero", R"({"series":"6k","reel":[1e-400]})", "key record: reel: expected ten reels"},
      {"underflow where a string belongs", R"({"series":1e-400})", "key record: series: expected a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared outside the macro so that the result can still be checked after the call.
    KeyTextResult read;
    EXPECT_NO_THROW(read = ReadKeyText(c.json));
    EXPECT_FALSE(read.key.has_value());
    EXPECT_EQ(read.error, c.message);
  }
}

// Repeats a whole piece, because the repeating constructor of std::string takes a single char and
// Ж is two bytes in UTF-8.
std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// However long the text, a fault quotes a short excerpt of it with its length, so the
// message stays one short line.
TEST(KeyRecordTest, FaultsQuoteAnExcerptOfALongValue) {
  // Reel 1 is "1:" and 5000 zeros, 5002 characters in all. Its excerpt of 40 characters is
  // therefore "1:" and 38 zeros.
  std::string reels = R"("reel":["1:)" + std::string(5000, '0') + R"(")";
  // The other nine reels are well formed, so the count of ten is met and the long entry is the one
  // at fault.
  for (int n = 2; n <= 10; ++n) reels += ",\"" + std::to_string(n) + ":0,0,1,0,0\"";
  reels += "]";
  const struct {
    std::string name, json, message;
  } cases[] = {
      {"series", R"({"series":")" + std::string(1 << 20, 'x') + R"("})",
       "key record: series: must be 6k or 3k, found \"" + std::string(40, 'x') + "…\" (1048576 characters)"},
      {"reel", R"({"series":"6k",)" + reels + "}",
       "key record: reel \"1:" + std::string(38, '0') + "…\" (5002 characters): expected N:TYPE,MAZE,SIDE,RIM,SHIFT"},
      {"pos", R"({"series":"6k",)" + reels.substr(0, 9) + "1:0,0,1,0,0" + reels.substr(9 + 5002) + R"(,"pos":")" +
                  Repeated("Ж", 3000) + R"("})",
       "key record: pos \"" + Repeated("Ж", 40) + "…\" (3000 characters): expected ten positions, reel 1 first"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const KeyTextResult read = ReadKeyText(c.json);
    EXPECT_FALSE(read.key.has_value());
    // Compared in full, so a longer excerpt or a length counted in bytes would fail.
    EXPECT_EQ(read.error, c.message);
  }
}

}  // namespace
}  // namespace t406::test
