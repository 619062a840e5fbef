#include "RunReport.h"

#include <string>

#include "TextCodec.h"
#include "KeyCaps.h"
#include "SettingsRecord.h"

namespace t406 {

using Json = nlohmann::ordered_json;

namespace {

/// The tape bytes as lower-case hex.
std::string HexBytes(const std::string& bytes) {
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

}  // namespace

Json RunJson(const RunSettings& settings, const Striker& striker, const RunCounts& counts) {
  const TPrinter& printer = striker.Printer();
  Json json{
      {"tape", Cp1250ToUtf8(printer.Tape())},
      {"tape_cp1250_hex", HexBytes(printer.Tape())},
      {"group_count", printer.GetGroupCount()},
      {"letter_count", printer.GetLetterCount()},
      {"figure_shift", printer.GetFigureShift()},
      {"positions", striker.Machine().Positions()},
      {"struck", counts.struck},
      {"skipped", counts.skipped},
  };
  if (settings.digits) json["digits"] = Cp1250ToUtf8(DigitReading(striker.LetterTape()));
  json["settings"] = SettingsRecord(settings.modes, settings.key);
  return json;
}

}  // namespace t406
