#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "KeySettings.h"
#include "SettingsRecord.h"

namespace t406 {

/// A list of random keys to print instead of striking keys.
struct KeyListRequest {
  int count = 0;
  std::optional<std::uint64_t> seed;  ///< none: the system's random source
};

/// Everything one run of the tool uses.
struct RunSettings {
  TMachineModes modes;
  TKeySettings key;
  bool skipDead = false;
  bool digits = false;
  bool json = false;
  bool trace = false;
  std::optional<std::string> keyText;  ///< the keys given as arguments; none: standard input
  bool printKey = false;               ///< print the key string and strike nothing
  std::optional<KeyListRequest> keygen;
};

}  // namespace t406
