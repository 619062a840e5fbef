/*
 * Parses the values of --reel and --pos into numeric settings. Both decode the UTF-8 value to code
 * points first, so that a Cyrillic letter is one item, then split it and pass the items to
 * Setting, which takes a number or a reel letter. Errors are UsageErrors that begin with the
 * option as it was given.
 */
#include "ReelOptions.h"

#include <vector>

#include "TextCodec.h"
#include "ReelLetters.h"
#include "UsageError.h"

namespace t406 {

namespace {

constexpr std::string_view kReelForm = "N:TYPE,MAZE,SIDE,RIM,SHIFT";

std::u32string Decode(std::string_view option, std::string_view value) {
  Utf32Text text = Utf8ToUtf32(value);
  if (text.badOffset) throw UsageError(std::string(option) + ": the value is not valid UTF-8");
  return std::move(text.text);
}

// Empty items are kept: "1,,2" gives three, and empty text gives one, so the callers' count checks
// notice a missing value. The items are views into the text, which must outlive them.
std::vector<std::u32string_view> Split(std::u32string_view text, char32_t separator) {
  std::vector<std::u32string_view> items;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    items.push_back(text.substr(start, end == std::u32string_view::npos ? end : end - start));
    if (end == std::u32string_view::npos) return items;
    start = end + 1;
  }
}

/// The number an item of ASCII digits spells, or -1 when it is no such item (or too long to be a setting).
int Number(std::u32string_view item) {
  // Three digits at most keep the value to 999, so it cannot overflow. Leading zeros count as
  // digits: "007" is 7, "0029" is refused.
  if (item.empty() || item.size() > 3) return -1;
  int value = 0;
  for (const char32_t ch : item) {
    if (ch < U'0' || ch > U'9') return -1;
    value = value * 10 + static_cast<int>(ch - U'0');
  }
  return value;
}

bool IsLatinLetter(char32_t ch) { return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z'); }

/// "what must be a number 0..max or a reel letter А..К"
std::string Allowed(std::string_view what, int max) {
  return std::string(what) + " must be a number 0.." + std::to_string(max) + " or a reel letter " +
         ReelLettersUtf8(0, max);
}

/// Reads one setting 0..max given as a number or a reel letter.
int Setting(std::string_view context, std::string_view what, std::u32string_view item, int max) {
  const std::string given = ", not \"" + Utf32ToUtf8(item) + "\"";
  // An item of digits is settled here, in range or not, and is never tried as a letter.
  if (const int number = Number(item); number >= 0) {
    if (number <= max) return number;
    throw UsageError(std::string(context) + ": " + Allowed(what, max) + given);
  }
  if (item.size() == 1) {
    // Several Latin capitals look just like Cyrillic ones, so this mistake gets its own message
    // before the lookup.
    if (IsLatinLetter(item[0])) {
      throw UsageError(std::string(context) + ": " + std::string(what) + " \"" + Utf32ToUtf8(item) +
                       "\" is a Latin letter; reel letters are the Cyrillic " + ReelLettersUtf8(0, max) +
                       ", or give a number 0.." + std::to_string(max));
    }
    const int letter = ReelLetterIndex(item[0]);
    // A reel letter beyond max falls through to the general error below.
    if (letter >= 0 && letter <= max) return letter;
  }
  throw UsageError(std::string(context) + ": " + Allowed(what, max) + given);
}

}  // namespace

ReelOption ParseReelOption(std::string_view value) {
  const std::string context = "--reel " + std::string(value);
  const std::u32string text = Decode("--reel", value);
  const std::size_t colon = text.find(U':');
  if (colon == std::u32string::npos) throw UsageError(context + ": expected " + std::string(kReelForm));
  // For "3:5,2,1,10,0" the reel is 3 and the items are type 5, maze 2, side 1, rim 10 and shift 0.
  const std::vector<std::u32string_view> items = Split(std::u32string_view(text).substr(colon + 1), U',');
  if (items.size() != 5) throw UsageError(context + ": expected five settings after the colon, " + std::string(kReelForm));
  ReelOption option;
  const std::u32string_view reel = std::u32string_view(text).substr(0, colon);
  option.reel = Number(reel);
  // Number returns -1 for anything but digits, so this one test also refuses an empty or
  // non-numeric reel.
  if (option.reel < 1 || option.reel > kReelCount) {
    throw UsageError(context + ": the reel number N must be 1..10, not \"" + Utf32ToUtf8(reel) + "\"");
  }
  option.setting.type = Setting(context, "TYPE", items[0], 9);
  option.setting.maze = Setting(context, "MAZE", items[1], 9);
  // SIDE takes no reel letter, so it goes through Number and not Setting.
  const int side = Number(items[2]);
  if (side != 1 && side != 2) throw UsageError(context + ": SIDE must be 1 or 2, not \"" + Utf32ToUtf8(items[2]) + "\"");
  option.setting.side = side;
  option.setting.rim = Setting(context, "RIM", items[3], 29);
  option.setting.shift = Setting(context, "SHIFT", items[4], 29);
  return option;
}

std::array<int, kReelCount> ParsePositions(std::string_view value) {
  const std::string context = "--pos " + std::string(value);
  const std::u32string text = Decode("--pos", value);
  std::vector<std::u32string_view> items;
  // A comma selects the list form, where numbers and letters may be mixed; without one, each
  // character is a position of its own.
  if (text.find(U',') != std::u32string::npos) {
    items = Split(text, U',');
  } else {
    for (std::size_t i = 0; i < text.size(); ++i) items.push_back(std::u32string_view(text).substr(i, 1));
    for (const std::u32string_view item : items) {
      // Setting would accept single digits, so "1234567890" would otherwise pass as ten positions.
      if (Number(item) >= 0) {
        throw UsageError(context + ": a word of positions takes reel letters only; give numbers as 10 comma-separated values");
      }
    }
  }
  // This check also keeps items[i] in bounds in the loop below.
  if (items.size() != kReelCount) {
    throw UsageError(context + ": expected 10 positions (reel 1 first), not " + std::to_string(items.size()));
  }
  std::array<int, kReelCount> positions{};
  for (int i = 0; i < kReelCount; ++i) {
    // Index 0 holds reel 1, hence the i + 1 in the message.
    positions[i] = Setting(context, "the position of reel " + std::to_string(i + 1), items[i], 29);
  }
  return positions;
}

}  // namespace t406
