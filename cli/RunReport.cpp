#include "RunReport.h"

#include <string>

#include "CodePageIconv.h"
#include "KeyCaps.h"
#include "ReelOptions.h"
#include "SettingWords.h"

namespace t406 {

using Json = nlohmann::ordered_json;

namespace {

/// The settings of a run in the words the options take, so that it can be repeated.
Json SettingsJson(const RunSettings& settings) {
  Json reels = Json::array();
  for (int n = 1; n <= TCipherMachine::kReels; ++n) reels.push_back(ReelOptionWord(n, settings.reels[n - 1]));
  return Json{
      {"mode", kModeWords[settings.deCodeMode]},       {"chars", kCharsWords[settings.mode30_10]},
      {"special", kSpecialWords[settings.specialMode]}, {"print", kPrintWords[settings.printingMode]},
      {"groups", kGroupsWords[settings.groups5Mode]},   {"series", SeriesWord(settings.series)},
      {"reel", std::move(reels)},                       {"pos", PositionsWord(settings.positions)},
  };
}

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
  json["settings"] = SettingsJson(settings);
  return json;
}

}  // namespace t406
