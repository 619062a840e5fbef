#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace t406 {

/// Code-page-1250 bytes (the tape) as UTF-8; a byte the code page leaves undefined
/// shows as U+FFFD.
std::string Cp1250ToUtf8(std::string_view bytes);
/// Code-page-1251 bytes (the reel alphabet) as UTF-8; undefined bytes show as U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);

/// UTF-8 text split into code points, or where it stops being valid UTF-8.
struct Utf32Text {
  std::u32string text;                   ///< the code points up to the first fault
  std::optional<std::size_t> badOffset;  ///< byte offset of the first invalid sequence
};

/// Decodes UTF-8; an invalid or truncated sequence ends the decoding and is reported.
Utf32Text Utf8ToUtf32(std::string_view utf8);
/// Encodes code points as UTF-8; one that no UTF-8 can carry becomes U+FFFD.
std::string Utf32ToUtf8(std::u32string_view text);

}  // namespace t406
