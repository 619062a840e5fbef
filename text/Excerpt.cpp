#include "Excerpt.h"

#include "TextCodec.h"

namespace t406 {

namespace {

/// The characters of UTF-8 text: every byte but a continuation byte starts one.
std::size_t Characters(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

/// The first kExcerptCharacters characters and "…", the closing quote when quoted, and
/// the length; whole when it is short.
std::string Excerpt(std::string_view utf8, std::string_view quote) {
  const std::size_t characters = Characters(utf8);
  std::string shown(quote);
  if (characters <= kExcerptCharacters) {
    shown.append(utf8);
    shown.append(quote);
    return shown;
  }
  std::size_t end = 0;
  for (std::size_t kept = 0; end < utf8.size(); ++end) {
    if ((static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80 && kept++ == kExcerptCharacters) break;
  }
  shown.append(utf8.substr(0, end));
  shown.append("…");
  shown.append(quote);
  shown.append(" (");
  shown.append(std::to_string(characters));
  shown.append(" characters)");
  return shown;
}

}  // namespace

std::string Quoted(std::string_view utf8) { return Excerpt(utf8, "\""); }

// Only the start of a long text is encoded; its length is its own.
std::string Quoted(std::u32string_view text) {
  if (text.size() <= kExcerptCharacters) return Quoted(Utf32ToUtf8(text));
  std::string shown = Quoted(Utf32ToUtf8(text.substr(0, kExcerptCharacters + 1)));
  shown.resize(shown.rfind(" ("));
  shown.append(" (");
  shown.append(std::to_string(text.size()));
  shown.append(" characters)");
  return shown;
}

std::string Shortened(std::string_view utf8) { return Excerpt(utf8, ""); }

}  // namespace t406
