/*
 * Reads a key from a JSON record and checks each part of it. ReadKeyRecord parses the text and
 * hands the result to ReadParsedKeyRecord, which a caller with a parsed record can use directly.
 * KeyOf then takes the series, the ten reels and the positions in turn, and the helpers under it
 * throw a RecordFault at the first thing wrong. The two entry functions turn that fault, and the
 * JSON library's exceptions, into the error text of a KeyTextResult, so a caller gets either a
 * whole key or a message.
 */
#include "KeyRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "Excerpt.h"
#include "TextCodec.h"
#include "ReelLetters.h"

namespace t406 {

namespace {

using Json = nlohmann::json;

// Thrown by the helpers and caught in ReadParsedKeyRecord. It does not derive from std::exception,
// so a handler for that type would not catch it.
struct RecordFault {
  std::string message;
};

// Empty items are kept, so "1,,2" gives three and "1," gives two; an empty text gives one empty
// item. The callers' counts thus notice a missing or surplus separator.
std::vector<std::u32string> Split(const std::u32string& text, char32_t separator) {
  std::vector<std::u32string> items;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::u32string::npos; start = end + 1) {
    items.push_back(text.substr(start, end - start));
  }
  items.push_back(text.substr(start));
  return items;
}

/// A setting 0..last given as a number or a single reel letter; -1 when it is neither.
int Setting(const std::u32string& item, int last) {
  if (item.size() == 1 && ReelLetterIndex(item[0]) >= 0) {
    // A letter beyond the limit is refused here and never tried as a number.
    const int letter = ReelLetterIndex(item[0]);
    return letter <= last ? letter : -1;
  }
  // Two digits are enough for the largest limit, 29, and keep the sum below small: "07" is read as
  // 7, "007" is refused.
  if (item.empty() || item.size() > 2) return -1;
  int value = 0;
  for (const char32_t ch : item) {
    if (ch < U'0' || ch > U'9') return -1;
    value = value * 10 + static_cast<int>(ch - U'0');
  }
  return value <= last ? value : -1;
}

// The reference points into the settings and lasts only as long as they do.
const Json& Member(const Json& settings, const char* name) {
  const auto found = settings.find(name);
  if (found == settings.end()) throw RecordFault{std::string("settings: no \"") + name + "\""};
  return *found;
}

std::u32string Text(const Json& value, const std::string& what) {
  if (!value.is_string()) throw RecordFault{what + ": expected a string"};
  const std::string& utf8 = value.get_ref<const std::string&>();
  // ASCII, as the settings mostly are, is its own code points.
  if (std::all_of(utf8.begin(), utf8.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
    return std::u32string(utf8.begin(), utf8.end());
  }
  return Utf8ToUtf32(utf8).text;
}

TReelSeries Series(const Json& settings) {
  const std::u32string word = Text(Member(settings, "series"), "series");
  // The word must match whole, with no blanks around it.
  if (word == U"6k" || word == U"6K") return p6K;
  if (word == U"3k" || word == U"3K") return p3K;
  throw RecordFault{"series: must be 6k or 3k, found " + Quoted(word)};
}

void Reel(const Json& value, TKeySettings& key, std::array<bool, kReelCount>& seen) {
  const std::u32string text = Text(value, "reel");
  // Made only for a fault: quoting the reel costs more than reading it.
  const auto fault = [&text](const std::string& why) { return RecordFault{"reel " + Quoted(text) + ": " + why}; };
  const std::size_t colon = text.find(U':');
  // Without a colon the list stays empty, so the count check below also catches that case. It
  // catches an empty text too, which makes text[0] valid further down.
  const std::vector<std::u32string> items =
      colon == std::u32string::npos ? std::vector<std::u32string>{} : Split(text.substr(colon + 1), U',');
  if (items.size() != 5) throw fault("expected N:TYPE,MAZE,SIDE,RIM,SHIFT");
  const int n = Setting(text.substr(0, colon), 10);
  // Setting would also take a reel letter as the number, so the first character is tested to allow
  // digits only. An empty number has already come back as -1.
  if (n < 1 || ReelLetterIndex(text[0]) >= 0) throw fault("the reel number must be 1..10");
  if (seen[n - 1]) throw fault("reel " + std::to_string(n) + " is given twice");
  seen[n - 1] = true;
  // Values are stored before they are checked; a fault throws, and KeyOf's half-filled key is
  // dropped with it. "3:1,4,2,29,0" fills reels[2] with type 1, maze 4, side 2, rim 29 and shift
  // 0.
  ReelSetting& reel = key.reels[n - 1];
  reel.type = Setting(items[0], 9);
  reel.maze = Setting(items[1], 9);
  reel.side = items[2] == U"1" ? 1 : items[2] == U"2" ? 2 : -1;
  reel.rim = Setting(items[3], kContacts - 1);
  reel.shift = Setting(items[4], kContacts - 1);
  if (reel.type < 0) throw fault("TYPE must be 0..9 or a reel letter А..К");
  if (reel.maze < 0) throw fault("MAZE must be 0..9 or a reel letter А..К");
  if (reel.side < 0) throw fault("SIDE must be 1 or 2");
  if (reel.rim < 0 || reel.shift < 0) throw fault("RIM and SHIFT must be 0..29 or reel letters");
}

std::array<int, kReelCount> Positions(const Json& settings) {
  const std::u32string text = Text(Member(settings, "pos"), "pos");
  std::vector<std::u32string> items;
  // One comma makes the whole text a list, where numbers up to 29 can stand. Without any, each
  // character is one position, so "0123456789" sets the reels to 0 to 9, and a position above 9
  // needs a letter.
  if (text.find(U',') != std::u32string::npos) {
    items = Split(text, U',');
  } else {
    for (const char32_t ch : text) items.emplace_back(1, ch);
  }
  const std::string quoted = "pos " + Quoted(text) + ": ";
  if (items.size() != kReelCount) throw RecordFault{quoted + "expected ten positions, reel 1 first"};
  std::array<int, kReelCount> positions{};
  for (int i = 0; i < kReelCount; ++i) {
    positions[i] = Setting(items[i], kContacts - 1);
    if (positions[i] < 0) {
      throw RecordFault{quoted + "the position of reel " + std::to_string(i + 1) + " must be 0..29 or a reel letter"};
    }
  }
  return positions;
}

TKeySettings KeyOf(const Json& record) {
  if (!record.is_object()) throw RecordFault{"the key record must be a JSON object"};
  // The settings may stand under "settings" or be the record itself; both are read in place,
  // without a copy.
  const Json& settings = record.contains("settings") ? record["settings"] : record;
  if (!settings.is_object()) throw RecordFault{"settings: must be a JSON object"};
  TKeySettings key;
  key.series = Series(settings);
  const Json& reels = Member(settings, "reel");
  if (!reels.is_array() || reels.size() != kReelCount) throw RecordFault{"reel: expected ten reels"};
  // Ten entries, each numbered 1 to 10 and none twice, must cover every reel, so no separate test
  // for a missing one is needed. They may come in any order.
  std::array<bool, kReelCount> seen{};
  for (const Json& reel : reels) Reel(reel, key, seen);
  key.positions = Positions(settings);
  return key;
}

/// The number an out-of-range error names ("number overflow parsing '1e400'"), cut to an
/// excerpt when long.
std::string NumberOf(const Json::out_of_range& error) {
  const std::string_view what = error.what();
  const std::size_t open = what.find('\'');
  const std::size_t close = what.rfind('\'');
  // With no quotes, or only one (both searches then find the same place), there is nothing to cut
  // out.
  if (open == std::string_view::npos || close <= open) return "a number";
  return Shortened(what.substr(open + 1, close - open - 1));
}

}  // namespace

// The JSON library raises its own exceptions for what it cannot hold (a number beyond
// a double, such as 1e400 or a 400-digit integer): each becomes the record's fault, so
// no front end ever sees one.
KeyTextResult ReadKeyRecord(std::string_view json) {
  Json record;
  try {
    record = Json::parse(json);
  } catch (const Json::parse_error& error) {
    return {std::nullopt, "the key record is not valid JSON at byte " + std::to_string(error.byte)};
  } catch (const Json::out_of_range& error) {
    return {std::nullopt, "a number in the record is out of range: " + NumberOf(error)};
  } catch (const Json::exception&) {
    return {std::nullopt, "the key record cannot be read as JSON"};
  }
  return ReadParsedKeyRecord(record);
}

KeyTextResult ReadParsedKeyRecord(const Json& record) {
  try {
    // The empty error marks success. A discarded parse result is no object, so it ends as a fault
    // as well.
    return {KeyOf(record), {}};
  } catch (const RecordFault& fault) {
    return {std::nullopt, "key record: " + fault.message};
  } catch (const Json::exception&) {
    return {std::nullopt, "key record: the record cannot be read as a key"};
  }
}

}  // namespace t406
