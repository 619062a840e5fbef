#include "UndoHistory.h"

#include <utility>

namespace t406 {

const char* UndoWords(std::optional<UndoKind> next) {
  if (!next) return "Undo";
  switch (*next) {
    case UndoKind::Keystroke:
      return "Undo Keystroke";
    case UndoKind::TypedText:
      return "Undo Typed Text";
    case UndoKind::RotorPhase:
      return "Undo Rotor Phase";
    case UndoKind::ClearTape:
      return "Undo Clear Tape";
    case UndoKind::CounterReset:
      return "Undo Counter Reset";
    case UndoKind::KeyStart:
      return "Undo Back to Key Start";
  }
  return "Undo";
}

void UndoHistory::Record(UndoKind kind, const TCipherMachine& machine, const TPrinter& printer) {
  Step step;
  step.kind = kind;
  for (int n = 1; n <= kReelCount; ++n) {
    step.positions[static_cast<std::size_t>(n - 1)] = static_cast<std::int8_t>(machine.Reel(n).GetIndexActCipher());
  }
  step.printer = printer.Mark();
  Steps.push_back(std::move(step));
}

void UndoHistory::NoteStroke(int key, const TCipherMachine& machine, const TPrinter& printer) {
  if (!Steps.empty()) Steps.back().stroke = StrokeBefore{key, machine.Positions(), printer.Mark()};
}

void UndoHistory::KeepEmptiedTape(std::string tape) {
  if (!Steps.empty()) Steps.back().emptiedTape = std::move(tape);
}

std::optional<UndoKind> UndoHistory::Next() const {
  if (Steps.empty()) return std::nullopt;
  return Steps.back().kind;
}

bool UndoHistory::Undo(TCipherMachine& machine, TPrinter& printer) {
  if (Steps.empty()) return false;
  Step step = std::move(Steps.back());
  Steps.pop_back();
  // Only the reels that moved redraw their faces.
  for (int n = 1; n <= kReelCount; ++n) {
    const int position = step.positions[static_cast<std::size_t>(n - 1)];
    if (machine.Reel(n).GetIndexActCipher() != position) machine.Reel(n).SetIndexActCipher(position);
  }
  // Every act after an emptying has been taken back by now, so the tape is empty.
  if (!step.emptiedTape.empty()) printer.RestoreTape(std::move(step.emptiedTape));
  printer.ReturnTo(step.printer);
  return true;
}

void UndoHistory::Clear() { Steps.clear(); }

// Counter resets and cleared tapes leave the last stroke as it was; the rotor phase
// reset and Back to Key Start start afresh.
std::optional<StrokeBefore> UndoHistory::LastStroke() const {
  for (auto step = Steps.rbegin(); step != Steps.rend(); ++step) {
    if (step->kind == UndoKind::RotorPhase || step->kind == UndoKind::KeyStart) return std::nullopt;
    if (step->stroke) return step->stroke;
  }
  return std::nullopt;
}

}  // namespace t406
