#include "RunOutput.h"

#include <string>

#include "JsonPieces.h"
#include "RunReport.h"
#include "StandardOutput.h"
#include "Striker.h"
#include "TextCodec.h"
#include "TraceJson.h"

namespace t406 {

namespace {

/// Strikes one block of keys, writing a trace line for each under --trace.
void StrikeBlock(Striker& striker, std::string_view block, bool trace, std::size_t& stroke) {
  for (const char index : block) {
    const int key = static_cast<std::int8_t>(index);
    if (!trace) {
      striker.Strike(key);
      continue;
    }
    const StrokeRecord record = striker.StrikeTraced(key);
    WriteOut(JsonLine(StrokeJson(static_cast<int>(++stroke), record, striker.Machine().Positions())) + "\n");
  }
}

}  // namespace

void StrikeAndPrint(const RunSettings& settings, RunKeys& keys) {
  Striker striker(settings);
  // The tape is written as it comes unless a record or the trace's last line needs it whole.
  const bool keepTape = settings.json || settings.trace;
  KeptTapes kept;
  std::size_t stroke = 0;
  for (std::string block; keys.keys.TakeFront(block);) {
    StrikeBlock(striker, block, settings.trace, stroke);
    const std::string printed = striker.TakeTape();
    if (keepTape) {
      kept.tape.Append(printed);
    } else {
      WriteOut(Cp1250ToUtf8(printed));
    }
    if (settings.digits) kept.letters.Append(striker.TakeLetterTape());
  }
  if (settings.json) {
    WriteRunJson(settings, striker, RunCounts{keys.struck, keys.skippedDead}, kept);
  } else if (settings.trace) {
    WriteTraceTape(settings, kept);
  } else {
    WriteOut("\n");
    if (settings.digits) {
      kept.letters.ForEach([](std::string_view letters) { WriteOut(DigitReadingText(letters)); });
      WriteOut("\n");
    }
  }
  FlushOut();
}

}  // namespace t406
