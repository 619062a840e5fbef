#include "Striker.h"

namespace t406 {

namespace {

void ApplyReelSettings(TCipherMachine& machine, const RunSettings& settings) {
  for (int n = 1; n <= TCipherMachine::kReels; ++n) {
    TCipherReel& reel = machine.Reel(n);
    const ReelSetting& setting = settings.reels[n - 1];
    reel.SetReelSeries(settings.series);
    reel.SetIndexReelName(setting.type);
    reel.SetIndexWiringMazeModulName(setting.maze);
    reel.SetWiringMazeModulSide(setting.side);
    reel.SetOuterRimShift(setting.rim);
    reel.SetWiringMazeShift(setting.shift);
    reel.SetIndexActCipher(settings.positions[n - 1]);
  }
}

}  // namespace

Striker::Striker(const RunSettings& settings) : Settings(settings) {
  CipherMachine.ApplyLayoutSettings();
  CipherMachine.ApplyStartSettings();
  ApplyReelSettings(CipherMachine, Settings);
  CipherMachine.UpdateModeIndex(Settings.mode30_10, Settings.specialMode);
  TapePrinter.SetFigureShift(false);
  TapePrinter.ResetCounters();
  if (Settings.digits) LetterPrinter.emplace();
}

void Striker::Strike(int key) {
  CipherMachine.BitBtn12Click(key, Settings.deCodeMode, [this](std::int16_t v) { Print(v); });
}

StrokeRecord Striker::StrikeTraced(int key) {
  StrokeRecord record;
  record.key = key;
  record.plain = Settings.deCodeMode == kPlainText;
  record.steps = CipherMachine.BitBtn12Click(
      key, Settings.deCodeMode, [this, &record](std::int16_t v) { record.printed = Print(v); }, &record.trace);
  return record;
}

const std::string& Striker::LetterTape() const {
  static const std::string none;
  return LetterPrinter ? LetterPrinter->Tape() : none;
}

PrintOutcome Striker::Print(std::int16_t v) {
  if (LetterPrinter) LetterPrinter->PrintResult(v, Settings.deCodeMode, kLetters, Settings.groups5Mode);
  return TapePrinter.PrintResult(v, Settings.deCodeMode, Settings.printingMode, Settings.groups5Mode);
}

}  // namespace t406
