#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
/// UTF-8 text decoded piece by piece, as it is read: a character split between two
/// pieces is joined, and a fault is placed by its byte offset in the whole text.
class Utf8Decoder {
 public:
  Utf8Decoder();
  ~Utf8Decoder();
  Utf8Decoder(const Utf8Decoder&) = delete;
  Utf8Decoder& operator=(const Utf8Decoder&) = delete;

  /// Decodes the next piece into out (replacing its contents): the code points up to the
  /// end of the piece, or up to an invalid sequence. False at an invalid sequence.
  bool Decode(std::string_view piece, std::u32string& out);
  /// Whether the text read so far ends inside a character.
  bool Incomplete() const { return !Carry.empty(); }
  /// Counts bytes the caller read itself, whole characters, while no character is
  /// incomplete, so that later faults are placed in the whole text.
  void Pass(std::size_t bytes) { Seen += bytes; }
  /// The byte offset in the whole text of the invalid sequence, or of the character cut
  /// short at the end.
  std::uint64_t FaultOffset() const { return BadOffset; }

 private:
  class Converter;
  std::unique_ptr<Converter> Iconv;
  std::string Carry;       ///< the start of a character the last piece cut short
  std::string Joined;      ///< the carry and the next piece, when there is a carry
  std::string Raw;         ///< the UTF-32 bytes of one piece
  std::uint64_t Seen = 0;  ///< bytes of the text before the current piece
  std::uint64_t BadOffset = 0;
};

/// Encodes code points as UTF-8; one that no UTF-8 can carry becomes U+FFFD.
std::string Utf32ToUtf8(std::u32string_view text);

}  // namespace t406
