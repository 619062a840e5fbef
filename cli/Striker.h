#pragma once

#include <cstdint>
#include <optional>

#include "CipherMachine.h"
#include "Printer.h"
#include "RunSettings.h"
#include "StrokeRecord.h"

namespace t406 {

/// The machine and the printer of one run: set up as the window starts, then as the
/// run's settings say, and struck key by key.
class Striker {
 public:
  explicit Striker(const RunSettings& settings);

  /// One keystroke cycle of the machine, printed.
  void Strike(int key);
  /// The same keystroke cycle, recording the signal's road and the stepping.
  StrokeRecord StrikeTraced(int key);

  const TCipherMachine& Machine() const { return CipherMachine; }
  const TPrinter& Printer() const { return TapePrinter; }
  /// The tape printed since the last call, taken out of the printer (its counters and
  /// figure shift stay), so that a long run never holds its whole tape.
  std::string TakeTape();
  /// The same for the letter-print tape that --digits reads; empty without --digits.
  std::string TakeLetterTape();

 private:
  PrintOutcome Print(std::int16_t v);

  RunSettings Settings;
  TCipherMachine CipherMachine;
  TPrinter TapePrinter;
  std::optional<TPrinter> LetterPrinter;
};

}  // namespace t406
