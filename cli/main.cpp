#include <cstdio>
#include <exception>
#include <string>

#include "CommandLine.h"
#include "ErrorLine.h"
#include "KeyCaps.h"
#include "KeyFaultWords.h"
#include "KeyOptions.h"
#include "KeyReader.h"
#include "RunReport.h"
#include "StandardOutput.h"
#include "Striker.h"
#include "TextCodec.h"
#include "TraceJson.h"
#include "UsageError.h"

namespace {

using namespace t406;

constexpr int kBadInput = 2;
constexpr int kFailure = 1;

std::string ReadStandardInput() {
  std::string text;
  char buffer[1 << 16];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) text.append(buffer, count);
  if (std::ferror(stdin)) throw std::runtime_error("cannot read standard input");
  return text;
}

void WriteLine(std::string line) {
  line.push_back('\n');
  WriteOut(line);
}

std::string JsonLine(const nlohmann::ordered_json& json) {
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void StrikeAll(Striker& striker, const KeyList& list, bool trace) {
  if (!trace) {
    for (const std::int8_t key : list.keys) striker.Strike(key);
    return;
  }
  int stroke = 0;
  for (const std::int8_t key : list.keys) {
    const StrokeRecord record = striker.StrikeTraced(key);
    WriteLine(JsonLine(StrokeJson(++stroke, record, striker.Machine().Positions())));
  }
}

KeyList ReadRunKeys(const RunSettings& settings) {
  const KeyReadRules rules{settings.modes.deCodeMode, settings.modes.mode30_10, false, settings.skipDead};
  KeyList list = ReadKeys(settings.keyText ? *settings.keyText : ReadStandardInput(), rules);
  if (list.fault) throw UsageError(KeyFaultMessage(*list.fault, settings.modes));
  return list;
}

int Run(const RunSettings& settings) {
  if (AnswerKeyRequest(settings)) {
    FlushOut();
    return 0;
  }
  const KeyList list = ReadRunKeys(settings);
  const std::size_t skipped = list.skippedDead.count;
  Striker striker(settings);
  StrikeAll(striker, list, settings.trace);
  if (settings.json) {
    WriteLine(JsonLine(RunJson(settings, striker, RunCounts{list.keys.size(), skipped})));
  } else if (settings.trace) {
    // The trace is JSON lines only: the tape comes as one last object.
    nlohmann::ordered_json tape{{"tape", Cp1250ToUtf8(striker.Printer().Tape())}};
    if (settings.digits) tape["digits"] = Cp1250ToUtf8(DigitReading(striker.LetterTape()));
    WriteLine(JsonLine(tape));
  } else {
    WriteLine(Cp1250ToUtf8(striker.Printer().Tape()));
    if (settings.digits) WriteLine(Cp1250ToUtf8(DigitReading(striker.LetterTape())));
  }
  FlushOut();
  if (skipped > 0) {
    std::fprintf(stderr, "t406-cli: skipped %zu dead key%s\n", skipped, skipped == 1 ? "" : "s");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ReportBrokenPipes();
  try {
    const std::optional<RunSettings> settings = ParseCommandLine(argc, argv);
    return settings ? Run(*settings) : 0;
  } catch (const UsageError& error) {
    std::fprintf(stderr, "t406-cli: %s\n", ErrorLine(error.what()).c_str());
    return kBadInput;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "t406-cli: %s\n", ErrorLine(error.what()).c_str());
    return kFailure;
  }
}
