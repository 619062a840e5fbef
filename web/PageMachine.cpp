#include "PageMachine.h"

#include <utility>

#include "FormLayout.h"
#include "KeyEnableTable.h"
#include "KeyString.h"
#include "KeyText.h"
#include "TextCodec.h"

namespace t406 {
namespace {

// Each act kept costs some 80 bytes; a day's typing stays far below this.
constexpr std::size_t kHistoryDepth = 1'000'000;

int ItemCount(int selector) {
  int count = 0;
  for (const char* item : layout::kSelectors[static_cast<std::size_t>(selector)].items) count += item != nullptr;
  return count;
}

}  // namespace

TPageMachine::TPageMachine() {
  for (int s = 0; s < kSelectors; ++s) Items[s] = layout::kSelectors[static_cast<std::size_t>(s)].itemIndex;
  Machine.ApplyStartSettings();
  TapePrinter.SetFigureShift(false);
  Machine.UpdateModeIndex(Items[kMode30_10], Items[kSpecialMode]);
  TapePrinter.ResetCounters();
  KeyStart = KeySettingsOf(Machine);
}

int TPageMachine::GetSelector(int selector) const {
  return selector >= 0 && selector < kSelectors ? Items[selector] : -1;
}

void TPageMachine::SetSelector(int selector, int item) {
  if (selector < 0 || selector >= kSelectors || item < 0 || item >= ItemCount(selector)) return;
  if (Items[selector] == item) return;
  Items[selector] = item;
  History.clear();
  Machine.UpdateModeIndex(Items[kMode30_10], Items[kSpecialMode]);
}

bool TPageMachine::IsLive(int key) const {
  return IsKeyLive(KeyEnableRowFor(Items[kDeCodeMode], Items[kMode30_10]), key);
}

PrintOutcome TPageMachine::Print(std::int16_t value) {
  return TapePrinter.PrintResult(value, Items[kDeCodeMode], Items[kPrintingMode], Items[kGroups5Mode]);
}

bool TPageMachine::Strike(int key, PageChange& change) {
  if (!IsLive(key)) return false;
  Record("Undo Keystroke");
  Machine.BitBtn12Click(key, Items[kDeCodeMode], [&](std::int16_t v) { change.appended += Cp1250ToUtf8(Print(v).Appended()); });
  return true;
}

void TPageMachine::StrikeKeys(const std::vector<std::int8_t>& keys, PageChange& change) {
  if (keys.empty()) return;
  Record("Undo Typed Text");
  const std::size_t before = TapePrinter.Tape().size();
  for (const std::int8_t key : keys) {
    if (IsLive(key)) Machine.BitBtn12Click(key, Items[kDeCodeMode], [&](std::int16_t v) { Print(v); });
  }
  change.appended += Cp1250ToUtf8(std::string_view(TapePrinter.Tape()).substr(before));
}

void TPageMachine::TurnReel(int n, int position) {
  if (n < 1 || n > TCipherMachine::kReels || position < 0 || position >= kContacts) return;
  if (Machine.Reel(n).GetIndexActCipher() == position) return;
  History.clear();
  Machine.Reel(n).StoreIndexActCipher(position);
}

void TPageMachine::SetReelSetting(int n, int setting, int value) {
  if (n < 1 || n > TCipherMachine::kReels) return;
  TCipherReel& reel = Machine.Reel(n);
  const auto write = [&](int now, int low, int high, void (TCipherReel::*store)(int)) {
    if (value < low || value > high || value == now) return;
    History.clear();
    (reel.*store)(value);
    reel.FillLocalArrays();
  };
  switch (setting) {
    case 0: return write(reel.GetIndexReelName(), 0, 9, &TCipherReel::StoreIndexReelName);
    case 1: return write(reel.GetIndexWiringMazeModulName(), 0, 9, &TCipherReel::StoreIndexWiringMazeModulName);
    case 2: return write(reel.GetWiringMazeModulSide(), 1, 2, &TCipherReel::StoreWiringMazeModulSide);
    case 3: return write(reel.GetOuterRimShift(), 0, kContacts - 1, &TCipherReel::StoreOuterRimShift);
    case 4: return write(reel.GetWiringMazeShift(), 0, kContacts - 1, &TCipherReel::StoreWiringMazeShift);
    default: return;
  }
}

void TPageMachine::RotorPhase() {
  Record("Undo Rotor Phase");
  for (int n = 1; n <= TCipherMachine::kReels; ++n) Machine.Reel(n).SetIndexActCipher(0);
  TapePrinter.ResetCounters();
  History.back().emptiedTape = TapePrinter.TakeTape();
}

void TPageMachine::ResetCounters() {
  Record("Undo Counter Reset");
  TapePrinter.ResetCounters();
}

std::string TPageMachine::KeyAtStart() const { return KeyString(KeyStart); }

std::string TPageMachine::KeyNow() const { return KeyString(KeySettingsOf(Machine)); }

std::string TPageMachine::ApplyKeyText(std::string_view utf8) {
  const KeyTextResult read = ReadKeyText(utf8);
  if (!read) return read.error;
  History.clear();
  ApplyKeySettings(Machine, *read.key);
  KeyStart = *read.key;
  return {};
}

std::string TPageMachine::UndoLabel() const { return History.empty() ? std::string() : History.back().label; }

bool TPageMachine::Undo() {
  if (History.empty()) return false;
  Snapshot last = std::move(History.back());
  History.pop_back();
  for (int n = 1; n <= TCipherMachine::kReels; ++n) {
    Machine.Reel(n).SetIndexActCipher(last.positions[static_cast<std::size_t>(n - 1)]);
  }
  if (last.emptiedTape) TapePrinter.RestoreTape(std::move(*last.emptiedTape));
  TapePrinter.ReturnTo(last.printer);
  return true;
}

void TPageMachine::Record(const char* label) {
  if (History.size() == kHistoryDepth) History.pop_front();
  History.push_back({label, Machine.Positions(), TapePrinter.Mark(), std::nullopt});
}

std::string TPageMachine::TapeUtf8() const { return Cp1250ToUtf8(TapePrinter.Tape()); }

}  // namespace t406
