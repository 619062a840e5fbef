#include "KeyText.h"

#include "KeyLineWords.h"
#include "KeyRecord.h"
#include "TextCodec.h"

namespace t406 {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Enough of a text to hold a key-list number and the series token after it.
constexpr std::size_t kFirstWordBytes = 64;

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

std::string_view SkipSpaces(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view WithoutMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

/// Whether the text's first word, after a key-list number, is a series token. Only the
/// start of the text is decoded (a character cut short at its end is left out), so a
/// long dropped text costs no more than a short one.
bool StartsWithSeries(std::string_view text) {
  const std::u32string start = Utf8ToUtf32(text.substr(0, kFirstWordBytes)).text;
  const std::u32string_view rest = keyline::WithoutListNumber(start);
  std::size_t end = 0;
  while (end < rest.size() && !keyline::IsBlank(rest[end]) && !keyline::IsLineBreak(rest[end])) ++end;
  const bool wordEnds = end < rest.size() || text.size() <= kFirstWordBytes;
  return wordEnds && keyline::SeriesOfToken(rest.substr(0, end)).has_value();
}

}  // namespace

bool LooksLikeKey(std::string_view utf8) {
  const std::string_view text = SkipSpaces(WithoutMark(utf8));
  return text.starts_with('{') || StartsWithSeries(text);
}

KeyTextResult ReadKeyText(std::string_view utf8) {
  const std::string_view text = WithoutMark(utf8);
  if (SkipSpaces(text).starts_with('{')) return ReadKeyRecord(text);
  return ReadKeyLine(text);
}

}  // namespace t406
