#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Modes.h"
#include "ReelTypes.h"

namespace t406::python {

/// The five modes as the keyword arguments give them, in t406-cli's words; none keeps
/// the mode as it is.
struct ModeWords {
  std::optional<std::string> mode;     ///< plain, decipher, encipher
  std::optional<std::string> chars;    ///< letters, numerals
  std::optional<std::string> special;  ///< rus, lat
  std::optional<std::string> print;    ///< letters, mixed, numbers
  std::optional<std::string> groups;   ///< off, on
};

/// The modes with the given words applied; a word the option does not take is a
/// SettingError naming the words it does.
TMachineModes ApplyModeWords(TMachineModes modes, const ModeWords& words);

/// The words of the modes, one for each keyword argument.
std::string ModeWord(const TMachineModes& modes, std::string_view option);

/// The series a word names (6k, 3k); a SettingError for any other word.
TReelSeries SeriesNamed(std::string_view word);

}  // namespace t406::python
