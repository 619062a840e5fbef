#include "KeyText.h"

#include "KeyRecord.h"

namespace t406 {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The Cyrillic К, capital and small, as UTF-8.
constexpr std::string_view kCyrillicK = "\xD0\x9A";
constexpr std::string_view kCyrillicSmallK = "\xD0\xBA";

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }
bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

std::string_view SkipSpaces(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view WithoutMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

/// The text after a key-list number and its blanks, or the text as it was.
std::string_view SkipListNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == 0 || i == text.size() || !IsBlank(text[i])) return text;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

bool StartsWithSeries(std::string_view text) {
  if (text.empty() || (text[0] != '6' && text[0] != '3')) return false;
  text.remove_prefix(1);
  std::size_t k = 0;
  if (!text.empty() && (text[0] == 'K' || text[0] == 'k')) k = 1;
  if (text.starts_with(kCyrillicK) || text.starts_with(kCyrillicSmallK)) k = kCyrillicK.size();
  if (k == 0) return false;
  text.remove_prefix(k);
  return text.empty() || IsSpace(text[0]);
}

}  // namespace

bool LooksLikeKey(std::string_view utf8) {
  const std::string_view text = SkipSpaces(WithoutMark(utf8));
  return text.starts_with('{') || StartsWithSeries(SkipListNumber(text));
}

KeyTextResult ReadKeyText(std::string_view utf8) {
  const std::string_view text = WithoutMark(utf8);
  if (SkipSpaces(text).starts_with('{')) return ReadKeyRecord(text);
  return ReadKeyLine(text);
}

}  // namespace t406
