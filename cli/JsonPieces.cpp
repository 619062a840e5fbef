/*
 * Produces JSON text for standard output in two ways. Records that fit in memory are dumped whole
 * by JsonLine, while a long string is streamed by WriteJsonText: opening quote, one converted
 * block at a time, closing quote.
 */
#include "JsonPieces.h"

#include <array>

#include "StandardOutput.h"

namespace t406 {

namespace {

/// What each byte becomes in a JSON string: itself (empty here) or its escape.
constexpr std::array<std::string_view, 0x20> kControlEscapes = {
    "\\u0000", "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006", "\\u0007",
    "\\b",     "\\t",     "\\n",     "\\u000b", "\\f",     "\\r",     "\\u000e", "\\u000f",
    "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014", "\\u0015", "\\u0016", "\\u0017",
    "\\u0018", "\\u0019", "\\u001a", "\\u001b", "\\u001c", "\\u001d", "\\u001e", "\\u001f"};

// An empty result means the byte goes out unchanged. Bytes from 0x80 up take that path, so
// multi-byte UTF-8 characters stay whole.
std::string_view EscapeOf(unsigned char byte) {
  if (byte < 0x20) return kControlEscapes[byte];
  if (byte == '"') return "\\\"";
  if (byte == '\\') return "\\\\";
  return {};
}

}  // namespace

std::string JsonLine(const nlohmann::ordered_json& json) {
  // The replace handler turns invalid UTF-8 into U+FFFD; the library's default handler would throw
  // instead.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AppendJsonEscaped(std::string& out, std::string_view utf8) {
  std::size_t plain = 0;  // the start of the bytes not yet appended, which need no escape
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const std::string_view escape = EscapeOf(static_cast<unsigned char>(utf8[i]));
    if (escape.empty()) continue;
    out.append(utf8.substr(plain, i - plain));
    out.append(escape);
    plain = i + 1;
  }
  // Appends the run after the last escape: for a"b the loop has added a and \" and this adds the
  // b.
  out.append(utf8.substr(plain));
}

void WriteJsonText(const ByteBlocks& blocks, const BlockJson& json) {
  WriteOut("\"");
  std::string text;
  blocks.ForEach([&](std::string_view block) {
    // The callback appends, so without clearing, earlier blocks would be written again.
    text.clear();
    json(block, text);
    WriteOut(text);
  });
  WriteOut("\"");
}

}  // namespace t406
