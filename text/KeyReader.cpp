/*
 * Turns UTF-8 text, handed over in pieces, into key indices, while counting characters, lines,
 * columns and bytes so that a fault can be placed. Read alternates between two paths: a table of
 * ASCII bytes, built in the constructor, for the runs it can settle, and the decoder for the rest,
 * whose characters go through ReadCharacters, Strike and Skip. Both paths advance the same
 * counters, so they must count a character alike. The first fault not skipped fills Stop and ends
 * the reading; Finish must follow the last piece to catch a text cut inside a character.
 */
#include "KeyReader.h"

#include <algorithm>
#include <utility>

#include "KeyCaps.h"
#include "KeyEnableTable.h"

namespace t406 {

namespace {

// A large piece is decoded in slices, so that its code points never take four times its
// size at once.
constexpr std::size_t kSlice = 1 << 16;

bool IsBlank(char32_t ch) { return ch == U' ' || ch == U'\t'; }

/// The bytes that a code point takes in UTF-8.
std::uint64_t Utf8Length(char32_t ch) {
  if (ch < 0x80) return 1;
  if (ch < 0x800) return 2;
  return ch < 0x10000 ? 3 : 4;
}

}  // namespace

KeyTextReader::KeyTextReader(const KeyReadRules& rules)
    : Deciphering(rules.deCodeMode == kDecipher),
      NumeralDigits(rules.mode30_10 == k10Numerals && rules.deCodeMode != kPlainText),
      EnableRow(KeyEnableRowFor(rules.deCodeMode, rules.mode30_10)),
      SkipNoCap(rules.skipNoCap),
      SkipDeadKeys(rules.skipDead) {
  for (int byte = 0; byte < 128; ++byte) {
    const auto ch = static_cast<char32_t>(byte);
    const int key = KeyNamedBy(ch, NumeralDigits);
    if (ch == U'\n' || ch == U'\r') {
      AsciiKeys[byte] = kLineBreak;
    } else if (Deciphering && IsBlank(ch)) {
      AsciiKeys[byte] = kBlank;
    } else {
      // A character that names no cap or a dead one gets kDecode even when the rules skip it, so
      // that Strike alone judges it and Skip can count it with its place.
      AsciiKeys[byte] = key >= 0 && IsKeyLive(EnableRow, key) ? static_cast<std::int8_t>(key) : kDecode;
    }
  }
}

// Plain ASCII goes through the byte table; whatever else (characters of more bytes,
// faults, skipped characters) through the decoder, up to the next byte the table settles.
bool KeyTextReader::Read(std::string_view piece, std::vector<std::int8_t>& keys) {
  while (!Stop && !piece.empty()) {
    // While the decoder holds part of a character, the next byte must go to it even if it is
    // ASCII: only the decoder can tell that the character was broken off.
    if (!Decoder.Incomplete()) piece.remove_prefix(ReadAscii(piece, keys));
    if (piece.empty()) break;
    // The first byte is either slow or awaited by the decoder, so it is taken untested and each
    // round moves on. With Q live, the bytes 51 D0 96 give Q from the table and then the slice D0
    // 96.
    std::size_t end = 1;
    while (end < piece.size() && end < kSlice && IsSlow(piece[end])) ++end;
    const std::string_view slice = piece.substr(0, end);
    piece.remove_prefix(slice.size());
    const bool valid = Decoder.Decode(slice, Characters);
    // Characters ahead of a bad byte are struck first, since one of them may stop the reading at
    // an earlier fault, which must then stand.
    ReadCharacters(Characters, keys);
    if (!valid && !Stop) StopNotUtf8(Decoder.FaultOffset());
  }
  return !Stop;
}

bool KeyTextReader::IsSlow(char byte) const {
  const auto value = static_cast<unsigned char>(byte);
  return value >= 0x80 || AsciiKeys[value] == kDecode;
}

std::size_t KeyTextReader::ReadAscii(std::string_view piece, std::vector<std::int8_t>& keys) {
  std::uint64_t position = Position;
  std::uint64_t line = Line;
  std::uint64_t column = Column;
  bool afterReturn = AfterCarriageReturn;
  std::size_t read = 0;
  for (; read < piece.size(); ++read) {
    const auto byte = static_cast<unsigned char>(piece[read]);
    if (byte >= 0x80) break;
    const std::int8_t entry = AsciiKeys[byte];
    if (entry == kDecode) break;
    ++position;
    if (entry == kLineBreak) {
      // A line break ends the line; CR LF is one break.
      if (!(byte == '\n' && afterReturn)) ++line;
      afterReturn = byte == '\r';
      column = 0;
      continue;
    }
    afterReturn = false;
    ++column;
    // A blank (-2) has been counted in position and column but strikes nothing.
    if (entry >= 0) keys.push_back(entry);
  }
  Position = position;
  Line = line;
  Column = column;
  // Kept between calls: when one piece ends in CR and the next starts with LF, the line is still
  // counted once.
  AfterCarriageReturn = afterReturn;
  Bytes += read;
  // Tells the decoder of bytes that went past it, so that FaultOffset still counts from the start
  // of the text.
  Decoder.Pass(read);
  return read;
}

bool KeyTextReader::Finish() {
  if (!Stop && Decoder.Incomplete()) StopNotUtf8(Decoder.FaultOffset());
  return !Stop;
}

void KeyTextReader::ReadCharacters(const std::u32string& characters, std::vector<std::int8_t>& keys) {
  for (const char32_t ch : characters) {
    if (Stop) return;
    ++Position;
    const bool lineFeedAfterReturn = ch == U'\n' && AfterCarriageReturn;
    AfterCarriageReturn = ch == U'\r';
    if (ch == U'\n' || ch == U'\r') {
      // A line break ends the line; CR LF is one break.
      if (!lineFeedAfterReturn) ++Line;
      Column = 0;
      Bytes += 1;
      continue;
    }
    ++Column;
    // A grouped message is deciphered as printed: its group spaces are no keys.
    if (!(Deciphering && IsBlank(ch)) && !Strike(ch, keys)) return;
    // Added only after Strike, so that a fault carries the offset of the character's first byte,
    // while Position and Column, raised before it, count from 1. In "AЖ", with A live, a fault at
    // Ж has position 2 and offset 1.
    Bytes += Utf8Length(ch);
  }
}

bool KeyTextReader::Strike(char32_t ch, std::vector<std::int8_t>& keys) {
  const int key = KeyNamedBy(ch, NumeralDigits);
  if (key < 0) return Skip(KeyFaultKind::NamesNoCap, ch, -1, NoCap, SkipNoCap);
  if (!IsKeyLive(EnableRow, key)) return Skip(KeyFaultKind::DeadKey, ch, key, Dead, SkipDeadKeys);
  keys.push_back(static_cast<std::int8_t>(key));
  return true;
}

bool KeyTextReader::Skip(KeyFaultKind kind, char32_t ch, int key, SkippedKeys& skipped, bool skip) {
  const KeyFault fault{kind, ch, key, Position, Line, Column, Bytes};
  if (!skip) {
    Stop = fault;
    return false;
  }
  if (skipped.count++ == 0) skipped.first = fault;
  return true;
}

void KeyTextReader::StopNotUtf8(std::uint64_t byteOffset) {
  Stop = KeyFault{KeyFaultKind::NotUtf8, 0, -1, Position + 1, Line, Column + 1, byteOffset};
}

KeyList FinishKeyList(KeyTextReader& reader, std::vector<std::int8_t> keys) {
  reader.Finish();
  KeyList list;
  list.keys = std::move(keys);
  list.fault = reader.Fault();
  list.skippedNoCap = reader.SkippedNoCap();
  list.skippedDead = reader.SkippedDead();
  return list;
}

KeyList ReadKeys(std::string_view utf8, const KeyReadRules& rules) {
  KeyList list;
  // A key takes at least one byte of text, so this room is enough for the whole list.
  list.keys.reserve(utf8.size());
  KeyTextReader reader(rules);
  if (reader.Read(utf8, list.keys)) reader.Finish();
  list.fault = reader.Fault();
  list.skippedNoCap = reader.SkippedNoCap();
  list.skippedDead = reader.SkippedDead();
  return list;
}

}  // namespace t406
