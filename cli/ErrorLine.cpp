#include "ErrorLine.h"

#include "CharacterQuoting.h"
#include "TextCodec.h"

namespace t406 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// C0 controls, DEL and the C1 controls: a terminal acts on them instead of showing them.
// The bidirectional embeddings, overrides and isolates would reorder the rest of the line.
bool IsControl(char32_t ch) {
  return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F) || (ch >= 0x202A && ch <= 0x202E) ||
         (ch >= 0x2066 && ch <= 0x2069);
}

void AppendShown(std::u32string& shown, char32_t ch) {
  if (!IsControl(ch)) {
    shown.push_back(ch);
    return;
  }
  for (const char c : CodePointName(ch)) shown.push_back(static_cast<char32_t>(c));
}

}  // namespace

std::string ErrorLine(std::string_view message) {
  // Messages quote option values as they were given.
  std::u32string shown;
  while (!message.empty()) {
    const Utf32Text text = Utf8ToUtf32(message);
    for (const char32_t ch : text.text) AppendShown(shown, ch);
    if (!text.badOffset) break;
    shown.push_back(kReplacement);
    message.remove_prefix(*text.badOffset + 1);
  }
  if (shown.size() > kLongestErrorLine) {
    shown.resize(kLongestErrorLine - 1);
    shown.push_back(U'…');
  }
  return Utf32ToUtf8(shown);
}

}  // namespace t406
