#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

#include "KeyString.h"

namespace t406 {

/// Reads the key from a JSON record of t406-cli --json (or a key-list line of
/// --keygen --json): its "settings" object gives "series", "reel" (ten values
/// "N:TYPE,MAZE,SIDE,RIM,SHIFT", numbers or reel letters) and "pos" (ten comma-separated
/// numbers or a word of ten reel letters). A bare settings object is read too; modes,
/// tape, counters and final positions are ignored.
KeyTextResult ReadKeyRecord(std::string_view json);
/// The same from a record already parsed, for a reader that wants more of it.
KeyTextResult ReadParsedKeyRecord(const nlohmann::json& record);

}  // namespace t406
