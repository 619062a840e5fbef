#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "KeySettings.h"

namespace t406 {

/// A key read from text, or the reason it was refused.
struct KeyTextResult {
  std::optional<TKeySettings> key;
  std::string error;  ///< what is wrong, naming the part, its place and what was expected
  explicit operator bool() const { return key.has_value(); }
};

/// The canonical key string of a key, with its check group:
/// "6K АА1АА ББ1АА … АААААААААА = ULRA8".
std::string KeyString(const TKeySettings& key);

/// Reads one key line: the series, ten reels of five settings, the ten positions, and
/// optionally "=" and the check group, which must then be the key's. Reel letters in
/// either case; a leading key-list number and blanks are allowed. Nothing else.
KeyTextResult ReadKeyLine(std::string_view utf8);

}  // namespace t406
