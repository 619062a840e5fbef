#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KeySettings.h"

namespace t406 {

/// The largest single key sheet read: a key line or a JSON record is far smaller.
inline constexpr std::size_t kLargestKeySheet = std::size_t{1} << 20;
/// The largest key list read: what t406-cli --keygen 100000 --json writes, with room.
inline constexpr std::size_t kLargestKeyList = std::size_t{96} << 20;
/// The highest number a key of a list may carry.
inline constexpr int kHighestKeyNumber = 999999999;

/// One key of a key sheet: its number in the list (none for a single key without one)
/// and the line it stands on, from 1.
struct KeySheetEntry {
  std::optional<int> number;
  TKeySettings key;
  std::uint64_t line = 1;
};

/// What a key sheet holds: one key, or a list of numbered keys in the order of its lines.
struct KeySheetText {
  std::vector<KeySheetEntry> keys;
  std::string error;  ///< what is wrong, naming the line in a list; empty when read
  explicit operator bool() const { return error.empty(); }
  /// Whether the keys carry numbers to choose them by (a --keygen list, even of one key).
  bool IsList() const { return !keys.empty() && keys.front().number.has_value(); }
  /// The key of that number, or null.
  const KeySheetEntry* Find(int number) const;
};

/// Reads a key sheet: a single key in either accepted form (KeyText), or a key list, one
/// key a line as t406-cli --keygen prints them (the number, blanks, the key line) or one
/// JSON record a line (--keygen --json, its "number" giving the key's number). A text of
/// several lines is a list when its first key carries a number. Blank lines are left
/// out. In a list every line must be a numbered key and no number may stand twice; the
/// error names the line.
KeySheetText ReadKeySheetText(std::string_view utf8);

/// A key's number as a list prints it: two digits or more ("01", "12", "100").
std::string KeyNumberText(int number);

/// The numbers of a list's keys in few words: "01 to 31", "01, 03 and 05 to 09".
std::string KeyNumbersText(const KeySheetText& sheet);

}  // namespace t406
