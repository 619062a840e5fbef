#include "KeyList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "KeyRecord.h"
#include "KeyText.h"

namespace t406 {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A list's numbers in words: this many runs, then how many more keys there are.
constexpr std::size_t kRunsNamed = 8;

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsSpace(char ch) { return IsBlank(ch) || ch == '\n' || ch == '\r'; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool IsBlankLine(std::string_view line) { return std::all_of(line.begin(), line.end(), IsSpace); }

std::string_view SkipSpaces(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

/// One line of the text and its number, from 1.
struct Line {
  std::string_view text;
  std::uint64_t number;
};

/// The lines that hold something; a line ends at LF, CR LF or CR.
std::vector<Line> FilledLines(std::string_view text) {
  std::vector<Line> lines;
  std::uint64_t number = 1;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (!IsBlankLine(line)) lines.push_back({line, number});
    if (end == std::string_view::npos) break;
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
    ++number;
  }
  return lines;
}

/// A key with the number it carries, or what is wrong with it.
struct NumberedKey {
  std::optional<int> number;
  KeyTextResult read;
};

/// The number that starts a key line (digits, then a blank), if it starts with one.
std::optional<long long> LineNumber(std::string_view line) {
  line = SkipSpaces(line);
  std::size_t digits = 0;
  while (digits < line.size() && IsDigit(line[digits])) ++digits;
  if (digits == 0 || digits == line.size() || !IsBlank(line[digits])) return std::nullopt;
  if (digits > 10) return kHighestKeyNumber + 1LL;
  return std::stoll(std::string(line.substr(0, digits)));
}

/// The "number" of a parsed JSON record; -1 when it is there but no whole number.
std::optional<long long> NumberOf(const Json& json) {
  if (!json.is_object() || !json.contains("number")) return std::nullopt;
  const Json& number = json["number"];
  if (number.is_number_unsigned()) return std::min<unsigned long long>(number.get<unsigned long long>(), kHighestKeyNumber + 1ULL);
  return -1;
}

/// The "number" of a JSON record; -1 when it is there but no whole number.
std::optional<long long> RecordNumber(std::string_view record) { return NumberOf(Json::parse(record, nullptr, false)); }

/// A JSON record's key and number from one parse; a record that does not parse is read
/// again for the reader's own account of its fault.
NumberedKey ReadNumberedRecord(std::string_view text, std::optional<long long>& number) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return {std::nullopt, ReadKeyText(text)};
  number = NumberOf(json);
  return {std::nullopt, ReadParsedKeyRecord(json)};
}

NumberedKey ReadNumberedKey(std::string_view text) {
  // A text that starts with "{" is read as a record (it holds no byte order mark).
  const bool record = SkipSpaces(text).starts_with('{');
  std::optional<long long> number;
  NumberedKey key = record ? ReadNumberedRecord(text, number) : NumberedKey{std::nullopt, ReadKeyText(text)};
  if (!key.read) return key;
  if (!record) number = LineNumber(text);
  if (!number) return key;
  if (*number < 1 || *number > kHighestKeyNumber) {
    key.read = {std::nullopt, "the key's number must be a whole number 1 to " + std::to_string(kHighestKeyNumber)};
    return key;
  }
  key.number = static_cast<int>(*number);
  return key;
}

/// Whether a line starts with a key's number, or is a JSON record with one.
bool StartsNumbered(std::string_view line) {
  return (SkipSpaces(line).starts_with('{') ? RecordNumber(line) : LineNumber(line)).has_value();
}

/// A text that is one JSON record, written over several lines.
bool IsOneRecord(std::string_view text) { return SkipSpaces(text).starts_with('{') && Json::accept(text); }

KeySheetText SingleKey(std::string_view text, std::uint64_t line) {
  NumberedKey key = ReadNumberedKey(text);
  if (!key.read) return {{}, key.read.error};
  return {{KeySheetEntry{key.number, *key.read.key, line}}, {}};
}

KeySheetText KeyListOf(const std::vector<Line>& lines) {
  KeySheetText sheet;
  sheet.keys.reserve(lines.size());
  std::unordered_map<int, std::uint64_t> lineOfNumber;
  const auto fail = [&](const Line& line, const std::string& why) {
    return KeySheetText{{}, "line " + std::to_string(line.number) + ": " + why};
  };
  for (const Line& line : lines) {
    NumberedKey key = ReadNumberedKey(line.text);
    if (!key.read) return fail(line, key.read.error);
    if (!key.number) {
      return fail(line, "each line of a key list starts with the key's number, as t406-cli --keygen prints it");
    }
    const auto [seen, added] = lineOfNumber.emplace(*key.number, line.number);
    if (!added) {
      return fail(line, "key " + KeyNumberText(*key.number) + " stands twice (first on line " +
                            std::to_string(seen->second) + ")");
    }
    sheet.keys.push_back({key.number, *key.read.key, line.number});
  }
  return sheet;
}

}  // namespace

const KeySheetEntry* KeySheetText::Find(int number) const {
  const auto found = std::find_if(keys.begin(), keys.end(), [number](const KeySheetEntry& entry) {
    return entry.number == number;
  });
  return found == keys.end() ? nullptr : &*found;
}

KeySheetText ReadKeySheetText(std::string_view utf8) {
  std::string_view text = utf8;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::vector<Line> lines = FilledLines(text);
  // A list is known by its first key's number; any other text is one key, as always.
  if (lines.size() <= 1 || IsOneRecord(text) || !StartsNumbered(lines.front().text)) {
    return SingleKey(text, lines.empty() ? 1 : lines.front().number);
  }
  return KeyListOf(lines);
}

std::string KeyNumberText(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", number);
  return text;
}

std::string KeyNumbersText(const KeySheetText& sheet) {
  std::vector<int> numbers;
  for (const KeySheetEntry& entry : sheet.keys) {
    if (entry.number) numbers.push_back(*entry.number);
  }
  std::sort(numbers.begin(), numbers.end());
  std::vector<std::string> runs;
  std::size_t named = 0;
  for (std::size_t first = 0; first < numbers.size() && runs.size() < kRunsNamed;) {
    std::size_t last = first;
    while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
    runs.push_back(first == last ? KeyNumberText(numbers[first])
                                 : KeyNumberText(numbers[first]) + " to " + KeyNumberText(numbers[last]));
    named = last + 1;
    first = last + 1;
  }
  if (named < numbers.size()) runs.push_back(std::to_string(numbers.size() - named) + " more");
  std::string words;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i > 0) words += i + 1 == runs.size() ? " and " : ", ";
    words += runs[i];
  }
  return words;
}

}  // namespace t406
