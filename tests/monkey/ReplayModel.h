#pragma once

#include <array>
#include <string>
#include <vector>

#include "CipherMachine.h"
#include "Printer.h"

namespace t406::monkey {

/// The five selectors, as the machine's modes name them.
using Selector = ModeSelector;
inline constexpr int kSelectors = kModeSelectors;

/// The five settings of a reel that its settings boxes choose.
enum class ReelSetting { ReelName, MazeModulName, MazeModulSide, OuterRimShift, WiringMazeShift };
inline constexpr int kReelSettings = 5;

/// One thing the operator did that the machine or the printer sees.
struct ReplayEvent {
  enum class Kind { Stroke, Choose, Setting, Position, RotorPhase, ResetCounters, ClearTape };
  Kind kind = Kind::Stroke;
  int a = 0;  ///< Stroke: key index; Choose: selector; Setting, Position: reel 1..10
  int b = 0;  ///< Choose: item; Setting: which setting; Position: position 0..29
  int c = 0;  ///< Setting: the value (a side is 1 or 2)

  static ReplayEvent Stroke(int key) { return {Kind::Stroke, key}; }
  static ReplayEvent Choose(Selector selector, int item) { return {Kind::Choose, static_cast<int>(selector), item}; }
  static ReplayEvent Setting(int reel, ReelSetting setting, int value) {
    return {Kind::Setting, reel, static_cast<int>(setting), value};
  }
  static ReplayEvent Position(int reel, int position) { return {Kind::Position, reel, position}; }
  static ReplayEvent RotorPhase() { return {Kind::RotorPhase}; }
  static ReplayEvent ResetCounters() { return {Kind::ResetCounters}; }
  static ReplayEvent ClearTape() { return {Kind::ClearTape}; }
};

/// What the differential check compares: the tape, the two counters' texts and the ten
/// reel positions.
struct MachineSnapshot {
  std::string tape;  ///< code-page-1250 bytes
  std::string groupCount;
  std::string letterCount;
  std::array<int, kReelCount> positions{};
  bool operator==(const MachineSnapshot&) const = default;
};

/// A plain machine and printer, with no window, fed the events an operator's actions
/// produced. It starts as the window starts: the layout's reel settings, the start
/// settings, the selectors' start items, letter shift and zero counters.
class ReplayModel {
 public:
  ReplayModel();

  /// Applies one event.
  void Apply(const ReplayEvent& event);
  /// A fresh model fed the first `count` events.
  static ReplayModel Replay(const std::vector<ReplayEvent>& events, std::size_t count);

  MachineSnapshot Snapshot() const;
  int Item(Selector selector) const { return Modes.Item(selector); }
  /// The setting's value on reel 1..10 (a side as 1 or 2).
  int Setting(int reel, ReelSetting setting) const;
  /// The enable row of the keyboard in the current modes, 0..3.
  int EnableRow() const;
  const TCipherMachine& Machine() const { return FMachine; }
  const TPrinter& Printer() const { return FPrinter; }

 private:
  void Stroke(int key);
  void Choose(int selector, int item);
  void ChangeSetting(int reel, ReelSetting setting, int value);
  void RotorPhase();

  TCipherMachine FMachine;
  TPrinter FPrinter;
  TMachineModes Modes;
};

}  // namespace t406::monkey
