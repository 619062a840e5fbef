#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Modes.h"
#include "TextCodec.h"

namespace t406 {

/// What keeps a character of a text from striking a cap.
enum class KeyFaultKind : std::uint8_t {
  NotUtf8,     ///< the bytes are no UTF-8 (or the text ends inside a character)
  NamesNoCap,  ///< the character names no key cap
  DeadKey,     ///< it names a cap that is dead in the modes
};

/// One fault of a text, as plain values that each front end words for itself.
struct KeyFault {
  KeyFaultKind kind = KeyFaultKind::NotUtf8;
  char32_t character = 0;       ///< the character (none for NotUtf8)
  int key = -1;                 ///< the cap's key index, for DeadKey
  std::uint64_t position = 0;   ///< the character's number in the text, from 1
  std::uint64_t line = 0;       ///< its line, from 1
  std::uint64_t column = 0;     ///< its character in the line, from 1
  std::uint64_t byteOffset = 0; ///< the offset of its first byte in the text, from 0
};

/// How a text names keys: the modes decide which characters are caps and which caps are
/// live; each kind of fault either stops the reading or is skipped and counted.
struct KeyReadRules {
  int deCodeMode = kEncipher;
  int mode30_10 = k30Letters;
  bool skipNoCap = false;  ///< skip characters that name no cap instead of stopping
  bool skipDead = false;   ///< skip dead keys instead of stopping
};

/// Faults of one kind that were skipped: how many, and the first of them.
struct SkippedKeys {
  std::uint64_t count = 0;
  std::optional<KeyFault> first;
};

/// Reads the keys that a UTF-8 text strikes, piece by piece, so that a large input can
/// stream through it. Line breaks are ignored, and in "Decipher" blanks (spaces, tabs)
/// too; letters name caps in either case, and with "10 numerals" while ciphering the
/// digits name the light-cyan caps that carry them. The reading stops at the first
/// fault it does not skip.
class KeyTextReader {
 public:
  explicit KeyTextReader(const KeyReadRules& rules);

  /// Reads the next piece of the text (it may end inside a character) and appends the
  /// key indices it names to keys. False once a fault has stopped the reading.
  bool Read(std::string_view piece, std::vector<std::int8_t>& keys);
  /// Ends the text; false when it has stopped, or ends inside a character.
  bool Finish();

  /// The fault that stopped the reading, if one did.
  const std::optional<KeyFault>& Fault() const { return Stop; }
  const SkippedKeys& SkippedNoCap() const { return NoCap; }
  const SkippedKeys& SkippedDead() const { return Dead; }

 private:
  // What an ASCII byte does: strikes the key 0..30, is a line break or a blank that is no
  // key, or needs the whole reading (kDecode): a fault, or a character that is skipped.
  static constexpr std::int8_t kLineBreak = -1;
  static constexpr std::int8_t kBlank = -2;
  static constexpr std::int8_t kDecode = -3;

  /// Reads the leading bytes of the piece that the byte table settles; how many.
  std::size_t ReadAscii(std::string_view piece, std::vector<std::int8_t>& keys);
  /// Whether a byte goes through the decoder.
  bool IsSlow(char byte) const;
  void ReadCharacters(const std::u32string& characters, std::vector<std::int8_t>& keys);
  /// Appends the key a character strikes; false when it stops the reading.
  bool Strike(char32_t ch, std::vector<std::int8_t>& keys);
  /// Handles a character that cannot strike; false when it stops the reading.
  bool Skip(KeyFaultKind kind, char32_t ch, int key, SkippedKeys& skipped, bool skip);
  void StopNotUtf8(std::uint64_t byteOffset);

  bool Deciphering;
  bool NumeralDigits;
  int EnableRow;
  bool SkipNoCap;
  bool SkipDeadKeys;

  std::array<std::int8_t, 128> AsciiKeys{};
  Utf8Decoder Decoder;
  std::u32string Characters;
  std::uint64_t Position = 0;  ///< characters read
  std::uint64_t Line = 1;
  std::uint64_t Column = 0;    ///< characters read in the line
  std::uint64_t Bytes = 0;     ///< bytes of the characters read
  bool AfterCarriageReturn = false;
  std::optional<KeyFault> Stop;
  SkippedKeys NoCap;
  SkippedKeys Dead;
};

/// All the keys of a whole text, and what kept characters from striking.
struct KeyList {
  std::vector<std::int8_t> keys;  ///< key indices 0..30, in order
  std::optional<KeyFault> fault;  ///< the fault that stopped the reading
  SkippedKeys skippedNoCap;
  SkippedKeys skippedDead;
};

/// Ends a text read piece by piece: its keys, with what the reader skipped or stopped at.
KeyList FinishKeyList(KeyTextReader& reader, std::vector<std::int8_t> keys);

/// Reads a whole text by the rules.
KeyList ReadKeys(std::string_view utf8, const KeyReadRules& rules);

}  // namespace t406
