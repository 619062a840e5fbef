#include "RunReport.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "JsonPieces.h"
#include "KeyCaps.h"
#include "SettingsRecord.h"
#include "StandardOutput.h"
#include "TextCodec.h"

namespace t406 {

using Json = nlohmann::ordered_json;

namespace {

/// A table of what each tape byte becomes in a JSON string: up to six bytes, the last
/// byte of the slot holding how many.
using ByteSlots = std::array<std::array<char, 8>, 256>;

template <class Text>
ByteSlots SlotsOf(Text text) {
  ByteSlots slots{};
  for (std::size_t b = 0; b < slots.size(); ++b) {
    const std::string piece = text(static_cast<unsigned char>(b));
    std::copy(piece.begin(), piece.end(), slots[b].begin());
    slots[b][7] = static_cast<char>(piece.size());
  }
  return slots;
}

/// Appends each byte's slot: room for a whole slot is made once, the length kept after.
void AppendSlots(const ByteSlots& slots, std::string_view bytes, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + bytes.size() * 6 + 8);
  char* end = out.data() + start;
  for (const char byte : bytes) {
    const std::array<char, 8>& slot = slots[static_cast<unsigned char>(byte)];
    std::memcpy(end, slot.data(), 8);
    end += slot[7];
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
}

/// Tape bytes as their text in a JSON string: code page 1250 in UTF-8, escaped.
void TapeJson(std::string_view bytes, std::string& out) {
  static const ByteSlots slots = SlotsOf([](unsigned char byte) {
    std::string escaped;
    AppendJsonEscaped(escaped, Cp1250ToUtf8(std::string_view(reinterpret_cast<const char*>(&byte), 1)));
    return escaped;
  });
  AppendSlots(slots, bytes, out);
}

/// Tape bytes as lower-case hex.
void HexJson(std::string_view bytes, std::string& out) {
  static const ByteSlots slots = SlotsOf([](unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    return std::string{kDigits[byte >> 4], kDigits[byte & 0xF]};
  });
  AppendSlots(slots, bytes, out);
}

void DigitsJson(std::string_view letters, std::string& out) { AppendJsonEscaped(out, DigitReadingText(letters)); }

/// Writes ,"name": and then the text of the blocks as a JSON string.
void WriteTextField(const char* name, const ByteBlocks& blocks, const BlockJson& json) {
  WriteOut(",\"");
  WriteOut(name);
  WriteOut("\":");
  WriteJsonText(blocks, json);
}

/// The members of a small object as JSON text, without its braces.
std::string Members(const Json& object) {
  const std::string line = JsonLine(object);
  return line.substr(1, line.size() - 2);
}

}  // namespace

std::string DigitReadingText(std::string_view letters) { return Cp1250ToUtf8(DigitReading(letters)); }

void WriteRunJson(const RunSettings& settings, const TSession& session, const RunCounts& counts,
                  const KeptTapes& tapes) {
  const TPrinter& printer = session.Printer();
  const Json middle{
      {"group_count", printer.GetGroupCount()},
      {"letter_count", printer.GetLetterCount()},
      {"figure_shift", printer.GetFigureShift()},
      {"positions", session.Machine().Positions()},
      {"struck", counts.struck},
      {"skipped", counts.skipped},
  };
  WriteOut("{\"tape\":");
  WriteJsonText(tapes.tape, TapeJson);
  WriteTextField("tape_cp1250_hex", tapes.tape, HexJson);
  WriteOut(",");
  WriteOut(Members(middle));
  if (settings.digits) WriteTextField("digits", tapes.letters, DigitsJson);
  WriteOut(",\"settings\":");
  WriteOut(JsonLine(SettingsRecord(settings.modes, settings.key)));
  WriteOut("}\n");
}

void WriteTraceTape(const RunSettings& settings, const KeptTapes& tapes) {
  WriteOut("{\"tape\":");
  WriteJsonText(tapes.tape, TapeJson);
  if (settings.digits) WriteTextField("digits", tapes.letters, DigitsJson);
  WriteOut("}\n");
}

}  // namespace t406
