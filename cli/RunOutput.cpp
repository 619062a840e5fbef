#include "RunOutput.h"

#include <cstdint>
#include <span>
#include <string>

#include "JsonPieces.h"
#include "RunReport.h"
#include "Session.h"
#include "StandardOutput.h"
#include "TextCodec.h"
#include "TraceJson.h"

namespace t406 {

namespace {

/// The run's session: set up as the window starts, then as the run's settings say, with
/// nothing kept for undo.
void SetUp(TSession& session, const RunSettings& settings) {
  session.ApplyKey(settings.key);
  session.SetTracing(settings.trace);
}

/// Strikes one block of keys, writing a trace line for each under --trace.
void StrikeBlock(TSession& session, std::string_view block, bool trace, std::size_t& stroke) {
  if (!trace) {
    session.StrikeKeys(std::span(reinterpret_cast<const std::int8_t*>(block.data()), block.size()));
    return;
  }
  for (const char index : block) {
    session.Strike(static_cast<std::int8_t>(index));
    if (!trace) continue;
    WriteOut(JsonLine(StrokeJson(static_cast<int>(++stroke), *session.TracedStroke(), session.Machine().Positions())) +
             "\n");
  }
}

}  // namespace

void StrikeAndPrint(const RunSettings& settings, RunKeys& keys) {
  TSession session(settings.modes, SessionOptions{false, settings.digits});
  SetUp(session, settings);
  // The tape is written as it comes unless a record or the trace's last line needs it whole.
  const bool keepTape = settings.json || settings.trace;
  KeptTapes kept;
  std::size_t stroke = 0;
  for (std::string block; keys.keys.TakeFront(block);) {
    StrikeBlock(session, block, settings.trace, stroke);
    const std::string printed = session.TakeTape();
    if (keepTape) {
      kept.tape.Append(printed);
    } else {
      WriteOut(Cp1250ToUtf8(printed));
    }
    if (settings.digits) kept.letters.Append(session.TakeLetterTape());
  }
  if (settings.json) {
    WriteRunJson(settings, session, RunCounts{keys.struck, keys.skippedDead}, kept);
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
