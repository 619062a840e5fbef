#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CipherMachine.h"
#include "Printer.h"

namespace t406 {

/// The operator's acts that undo takes back, one step each.
enum class UndoKind { Keystroke, TypedText, RotorPhase, ClearTape, CounterReset, KeyStart };

/// The undo entry as a menu or a button names it: "Undo Keystroke", "Undo Typed Text",
/// "Undo Rotor Phase", "Undo Clear Tape", "Undo Counter Reset", or "Undo" with nothing
/// to undo.
const char* UndoWords(std::optional<UndoKind> next);

/// A stroke as the machine made it: the key, and the reel positions and the printer's
/// counters and figure shift before it.
struct StrokeBefore {
  int key = -1;
  std::array<int, kReelCount> positions{};
  PrinterMark printer;
};

/// The undo history of one run: before each stroke-like act the reel positions and the
/// printer's counters, figure shift and tape length, and the tape an act emptied. Undo
/// brings back exactly the state before the last act. An act that changes what the
/// strokes mean (a reel's setting, its arrows, a key, a mode) forgets the history.
class UndoHistory {
 public:
  /// Notes the state before an act of the kind.
  void Record(UndoKind kind, const TCipherMachine& machine, const TPrinter& printer);
  /// The key that the act just recorded strikes last, with the state before it.
  void NoteStroke(int key, const TCipherMachine& machine, const TPrinter& printer);
  /// Keeps the tape that the act just recorded emptied, to put it back on undo.
  void KeepEmptiedTape(std::string tape);

  /// The kind of act that undo takes back next, if any.
  std::optional<UndoKind> Next() const;
  /// Takes back the last act on the machine and the printer; false when there is none.
  bool Undo(TCipherMachine& machine, TPrinter& printer);
  /// Forgets every step.
  void Clear();
  std::size_t Size() const;

  /// The stroke that is now the last one, as far as the history knows: none after a
  /// rotor phase reset or before the first step.
  std::optional<StrokeBefore> LastStroke() const;

 private:
  struct Step {
    UndoKind kind = UndoKind::Keystroke;
    std::array<std::int8_t, kReelCount> positions{};
    PrinterMark printer;
    std::string emptiedTape;
    std::optional<StrokeBefore> stroke;
  };

  // The steps, oldest first, in chunks that never move once allocated: a keystroke's
  // step is written in place, and a long run copies no earlier step as it grows.
  static constexpr std::size_t kChunkSteps = 1024;
  Step& NewStep();
  Step* LastStep();
  const Step* LastStep() const;
  void DropLastStep();

  std::vector<std::vector<Step>> Chunks;
};

}  // namespace t406
