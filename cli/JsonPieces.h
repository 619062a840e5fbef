#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ByteBlocks.h"

namespace t406 {

/// A JSON value on one line, as the tool prints its records.
std::string JsonLine(const nlohmann::ordered_json& json);

/// Appends valid UTF-8 to out as the text of a JSON string, without its quotes, escaped
/// byte for byte as JsonLine escapes it: the quote, the backslash and the control
/// characters; everything else as it is.
void AppendJsonEscaped(std::string& out, std::string_view utf8);

/// Appends the JSON string text (escaped, without quotes) of one block of bytes to out.
using BlockJson = std::function<void(std::string_view block, std::string& out)>;

/// Writes a JSON string to standard output whose text comes block by block, each block
/// turned into text on its own, so that no whole copy is ever made.
void WriteJsonText(const ByteBlocks& blocks, const BlockJson& json);

}  // namespace t406
