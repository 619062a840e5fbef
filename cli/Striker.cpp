/*
 * Couples one cipher machine to one or two printers. The constructor brings them to the run's
 * starting state, each keystroke's result goes through Print, and the Take methods empty the tapes
 * between strokes.
 */
#include "Striker.h"

namespace t406 {

Striker::Striker(const RunSettings& settings) : Settings(settings) {
  CipherMachine.ApplyStartSettings();
  ApplyKeySettings(CipherMachine, Settings.key);
  CipherMachine.UpdateModeIndex(Settings.modes.mode30_10, Settings.modes.specialMode);
  TapePrinter.SetFigureShift(false);
  TapePrinter.ResetCounters();
  if (Settings.digits) LetterPrinter.emplace();
}

void Striker::Strike(int key) {
  CipherMachine.BitBtn12Click(key, Settings.modes.deCodeMode, [this](std::int16_t v) { Print(v); });
}

StrokeRecord Striker::StrikeTraced(int key) {
  return StrikeRecorded(CipherMachine, key, Settings.modes.deCodeMode, [this](std::int16_t v) { return Print(v); });
}

namespace {

std::string Taken(TPrinter& printer) {
  std::string tape = printer.Tape();
  printer.ClearTape();
  return tape;
}

}  // namespace

std::string Striker::TakeTape() { return Taken(TapePrinter); }

std::string Striker::TakeLetterTape() { return LetterPrinter ? Taken(*LetterPrinter) : std::string(); }

PrintOutcome Striker::Print(std::int16_t v) {
  // The same value goes to both printers. This one prints with kLetters whatever the run's
  // printing mode, and its outcome is dropped: the caller gets that of the main tape.
  if (LetterPrinter) LetterPrinter->PrintResult(v, Settings.modes.deCodeMode, kLetters, Settings.modes.groups5Mode);
  return TapePrinter.PrintResult(v, Settings.modes.deCodeMode, Settings.modes.printingMode, Settings.modes.groups5Mode);
}

}  // namespace t406
