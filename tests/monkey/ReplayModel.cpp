/*
 * Replays recorded operator events on a machine and a printer that no window touches, which gives
 * the run something independent to compare the window with. Apply passes each event to the reel,
 * machine, printer or mode it concerns; a stroke runs through the machine, which hands its output
 * to the printer. Events build on one another, so they must be applied in the order they happened.
 * Replay starts again from the constructor's state to reach any point of a log.
 */
#include "ReplayModel.h"

#include <stdexcept>

namespace t406::monkey {

ReplayModel::ReplayModel() : Modes{kPlainText, k30Letters, kRus, kLetters, kGroupsOn} {
  FMachine.ApplyStartSettings();
  FPrinter.SetFigureShift(false);
  // The machine is told the two modes it works from; it does not read them from Modes itself.
  FMachine.UpdateModeIndex(Item(Selector::Mode30_10), Item(Selector::SpecialMode));
  FPrinter.ResetCounters();
}

void ReplayModel::Apply(const ReplayEvent& event) {
  switch (event.kind) {
    case ReplayEvent::Kind::Stroke:
      return Stroke(event.a);
    case ReplayEvent::Kind::Choose:
      return Choose(event.a, event.b);
    case ReplayEvent::Kind::Setting:
      return ChangeSetting(event.a, static_cast<ReelSetting>(event.b), event.c);
    case ReplayEvent::Kind::Position:
      return FMachine.Reel(event.a).SetIndexActCipher(event.b);
    case ReplayEvent::Kind::RotorPhase:
      return RotorPhase();
    case ReplayEvent::Kind::ResetCounters:
      return FPrinter.ResetCounters();
    case ReplayEvent::Kind::ClearTape:
      return FPrinter.ClearTape();
  }
}

ReplayModel ReplayModel::Replay(const std::vector<ReplayEvent>& events, std::size_t count) {
  ReplayModel model;
  // A count beyond the end of the log applies the whole log.
  for (std::size_t i = 0; i < count && i < events.size(); ++i) model.Apply(events[i]);
  return model;
}

MachineSnapshot ReplayModel::Snapshot() const {
  return {FPrinter.Tape(), FPrinter.GroupCountText(), FPrinter.LetterCountText(), FMachine.Positions()};
}

int ReplayModel::Setting(int reel, ReelSetting setting) const {
  const TCipherReel& r = FMachine.Reel(reel);
  switch (setting) {
    case ReelSetting::ReelName:
      return r.GetIndexReelName();
    case ReelSetting::MazeModulName:
      return r.GetIndexWiringMazeModulName();
    case ReelSetting::MazeModulSide:
      return r.GetWiringMazeModulSide();
    case ReelSetting::OuterRimShift:
      return r.GetOuterRimShift();
    case ReelSetting::WiringMazeShift:
      return r.GetWiringMazeShift();
  }
  throw std::invalid_argument("no such reel setting");
}

int ReplayModel::EnableRow() const {
  const int deCode = Item(Selector::DeCodeMode);
  // Numerals with ciphering on must be tested first, since row 3 serves both directions. Plain
  // text stays in row 0 even with numerals.
  if (Item(Selector::Mode30_10) == k10Numerals && deCode != kPlainText) return 3;
  if (deCode == kDecipher) return 2;
  if (deCode == kEncipher) return 1;
  return 0;
}

void ReplayModel::Stroke(int key) {
  const int deCode = Item(Selector::DeCodeMode);
  // The machine calls back with the value to print, and the printing and grouping modes are read
  // at that moment.
  FMachine.BitBtn12Click(key, deCode, [&](std::int16_t value) {
    FPrinter.PrintResult(value, deCode, Item(Selector::PrintingMode), Item(Selector::Groups5Mode));
  });
}

void ReplayModel::Choose(int selector, int item) {
  const auto which = static_cast<Selector>(selector);
  Modes.SetItem(which, item);
  // Only these two selectors need passing on. The other three are read from Modes at each stroke,
  // so storing the item is enough.
  if (which == Selector::Mode30_10 || which == Selector::SpecialMode) {
    FMachine.UpdateModeIndex(Item(Selector::Mode30_10), Item(Selector::SpecialMode));
  }
}

// The settings boxes store the chosen item and rebuild the reel's arrays.
void ReplayModel::ChangeSetting(int reel, ReelSetting setting, int value) {
  TCipherReel& r = FMachine.Reel(reel);
  switch (setting) {
    case ReelSetting::ReelName:
      r.StoreIndexReelName(value);
      break;
    case ReelSetting::MazeModulName:
      r.StoreIndexWiringMazeModulName(value);
      break;
    case ReelSetting::MazeModulSide:
      r.StoreWiringMazeModulSide(value);
      break;
    case ReelSetting::OuterRimShift:
      r.StoreOuterRimShift(value);
      break;
    case ReelSetting::WiringMazeShift:
      r.StoreWiringMazeShift(value);
      break;
  }
  // Must follow the store, so that the arrays are built from the new value.
  r.FillLocalArrays();
}

void ReplayModel::RotorPhase() {
  // Only the positions go back to 0; the reels' settings and the selectors keep their values.
  for (int n = 1; n <= kReelCount; ++n) FMachine.Reel(n).SetIndexActCipher(0);
  FPrinter.ResetCounters();
  FPrinter.ClearTape();
}

}  // namespace t406::monkey
