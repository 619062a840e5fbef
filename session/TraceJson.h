#pragma once

#include <array>

#include <nlohmann/json.hpp>

#include "CipherMachine.h"
#include "StrokeRecord.h"

namespace t406 {

/// One keystroke as a trace line: the key, the signal's road in and back with every
/// contact, the result and what was printed, the stepping and the positions after it.
nlohmann::ordered_json StrokeJson(int stroke, const StrokeRecord& record,
                                  const std::array<int, kReelCount>& positions);

}  // namespace t406
