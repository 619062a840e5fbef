#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ByteBlocks.h"

namespace t406 {

/// A JSON value on one line, as the tool prints its records.
std::string JsonLine(const nlohmann::ordered_json& json);

/// Turns one block of tape bytes into the text a field shows (UTF-8).
using BlockText = std::function<std::string(std::string_view)>;

/// Writes a JSON string to standard output whose text comes block by block: each block's
/// text is escaped by the JSON library on its own, so no whole copy is ever made.
void WriteJsonText(const ByteBlocks& blocks, const BlockText& text);

}  // namespace t406
