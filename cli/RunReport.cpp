#include "RunReport.h"

#include <string>

#include "JsonPieces.h"
#include "KeyCaps.h"
#include "SettingsRecord.h"
#include "StandardOutput.h"
#include "TextCodec.h"

namespace t406 {

using Json = nlohmann::ordered_json;

namespace {

/// Tape bytes as lower-case hex.
std::string HexBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    hex.push_back(kDigits[value >> 4]);
    hex.push_back(kDigits[value & 0xF]);
  }
  return hex;
}

std::string TapeText(std::string_view bytes) { return Cp1250ToUtf8(bytes); }

/// Writes ,"name": and then the text of the blocks as a JSON string.
void WriteTextField(const char* name, const ByteBlocks& blocks, const BlockText& text) {
  WriteOut(",\"");
  WriteOut(name);
  WriteOut("\":");
  WriteJsonText(blocks, text);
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
  WriteJsonText(tapes.tape, TapeText);
  WriteTextField("tape_cp1250_hex", tapes.tape, HexBytes);
  WriteOut(",");
  WriteOut(Members(middle));
  if (settings.digits) WriteTextField("digits", tapes.letters, DigitReadingText);
  WriteOut(",\"settings\":");
  WriteOut(JsonLine(SettingsRecord(settings.modes, settings.key)));
  WriteOut("}\n");
}

void WriteTraceTape(const RunSettings& settings, const KeptTapes& tapes) {
  WriteOut("{\"tape\":");
  WriteJsonText(tapes.tape, TapeText);
  if (settings.digits) WriteTextField("digits", tapes.letters, DigitReadingText);
  WriteOut("}\n");
}

}  // namespace t406
