#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "RunSettings.h"

namespace t406 {

/// The keys a text strikes, checked against the modes.
struct KeyList {
  std::vector<std::int8_t> keys;  ///< key indices 0..30, in order
  std::size_t skipped = 0;        ///< dead keys left out under --skip-dead
};

/// Reads the keys that UTF-8 text names in the run's modes. Line breaks are ignored,
/// and in "Decipher" blanks too. Throws UsageError at the first character that is not
/// UTF-8 or names no key, and at the first dead key unless skipDead.
KeyList ReadKeys(std::string_view utf8, const RunSettings& settings);

}  // namespace t406
