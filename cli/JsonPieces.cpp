#include "JsonPieces.h"

#include "StandardOutput.h"

namespace t406 {

std::string JsonLine(const nlohmann::ordered_json& json) {
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void WriteJsonText(const ByteBlocks& blocks, const BlockText& text) {
  WriteOut("\"");
  blocks.ForEach([&](std::string_view block) {
    // The library quotes the piece; the quotes around the whole are written here.
    const std::string quoted = JsonLine(nlohmann::ordered_json(text(block)));
    WriteOut(std::string_view(quoted).substr(1, quoted.size() - 2));
  });
  WriteOut("\"");
}

}  // namespace t406
