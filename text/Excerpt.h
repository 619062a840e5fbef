#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace t406 {

/// The most characters of a given text that a message quotes.
inline constexpr std::size_t kExcerptCharacters = 40;

/// A text as a message quotes it, in double quotes: whole when short; else its first
/// kExcerptCharacters characters and "…", then its length, so that an error about a
/// megabyte of input stays one short line: "[[[[…" (1048576 characters).
std::string Quoted(std::u32string_view text);
std::string Quoted(std::string_view utf8);

/// The same without the quotes: 1234…  (400 characters).
std::string Shortened(std::string_view utf8);

}  // namespace t406
