#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

#include "RunSettings.h"
#include "Striker.h"

namespace t406 {

/// What a run struck and skipped.
struct RunCounts {
  std::size_t struck = 0;
  std::size_t skipped = 0;
};

/// The --json record of a run: tape, counters, positions, counts, and every setting in
/// the words the options take.
nlohmann::ordered_json RunJson(const RunSettings& settings, const Striker& striker, const RunCounts& counts);

}  // namespace t406
