#pragma once

#include <optional>
#include <string>

#include "KeySettings.h"
#include "SettingsRecord.h"

namespace t406 {

/// Everything one run of the tool uses.
struct RunSettings {
  TMachineModes modes;
  TKeySettings key;
  bool skipDead = false;
  bool digits = false;
  bool json = false;
  bool trace = false;
  std::optional<std::string> keyText;  ///< the keys given as arguments; none: standard input
};

}  // namespace t406
