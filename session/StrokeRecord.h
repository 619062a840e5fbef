#pragma once

#include <cstdint>

#include "CipherMachine.h"
#include "Printer.h"

namespace t406 {

/// What one traced keystroke did: the road of the signal, what was printed, what stepped.
struct StrokeRecord {
  int key = -1;
  bool plain = false;  ///< "Plain text": printed as struck, no coding, no stepping
  CipherTrace trace;   ///< the road of the signal when coded
  PrintOutcome printed;
  StepReport steps;
};

/// One keystroke cycle of the machine, recorded; print(v) prints the value and returns
/// what the printer appended. Without `traced` the road is not kept (the trace stays empty).
template <class Print>
StrokeRecord StrikeRecorded(TCipherMachine& machine, int key, int deCodeMode, Print&& print, bool traced = true) {
  StrokeRecord record;
  record.key = key;
  record.plain = deCodeMode == kPlainText;
  record.steps = machine.BitBtn12Click(
      key, deCodeMode, [&](std::int16_t v) { record.printed = print(v); }, traced ? &record.trace : nullptr);
  return record;
}

}  // namespace t406
