#pragma once
// The words of a key line that both the key reader and the "looks like a key" test
// read: blanks, a key-list number and the series token.

#include <optional>
#include <string_view>

#include "ReelTypes.h"

namespace t406::keyline {

inline bool IsBlank(char32_t ch) { return ch == U' ' || ch == U'\t'; }
inline bool IsLineBreak(char32_t ch) { return ch == U'\n' || ch == U'\r'; }
inline bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

/// The text after a key-list number (digits followed by blanks) and its blanks, or the
/// text as it was when it starts with none.
inline std::u32string_view WithoutListNumber(std::u32string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == 0 || i == text.size() || !IsBlank(text[i])) return text;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

/// The series a token names: 6K or 3K, the K Latin or Cyrillic, in either case.
inline std::optional<TReelSeries> SeriesOfToken(std::u32string_view token) {
  const bool k = token.size() == 2 && (token[1] == U'K' || token[1] == U'k' || token[1] == U'К' || token[1] == U'к');
  if (k && token[0] == U'6') return p6K;
  if (k && token[0] == U'3') return p3K;
  return std::nullopt;
}

}  // namespace t406::keyline
