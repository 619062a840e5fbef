/*
 * Keeps a stack of snapshots, each taken before an act, and puts the newest one back on undo.
 * Record must come first for an act; NoteStroke and KeepEmptiedTape then add to the step it
 * pushed, and do nothing on an empty history. No chunk is ever left empty, which is what lets
 * LastStep take the last element unchecked.
 */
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

UndoHistory::Step& UndoHistory::NewStep() {
  if (Chunks.empty() || Chunks.back().size() == kChunkSteps) {
    Chunks.emplace_back();
    // Reserving the full size up front keeps the steps in place while the chunk fills.
    Chunks.back().reserve(kChunkSteps);
  }
  return Chunks.back().emplace_back();
}

UndoHistory::Step* UndoHistory::LastStep() { return Chunks.empty() ? nullptr : &Chunks.back().back(); }

const UndoHistory::Step* UndoHistory::LastStep() const { return Chunks.empty() ? nullptr : &Chunks.back().back(); }

void UndoHistory::DropLastStep() {
  Chunks.back().pop_back();
  if (Chunks.back().empty()) Chunks.pop_back();
}

std::size_t UndoHistory::Size() const {
  // Every chunk but the last is full: three chunks with 5 steps in the last make 2 * 1024 + 5 =
  // 2053.
  return Chunks.empty() ? 0 : (Chunks.size() - 1) * kChunkSteps + Chunks.back().size();
}

void UndoHistory::Record(UndoKind kind, const TCipherMachine& machine, const TPrinter& printer) {
  Step& step = NewStep();
  step.kind = kind;
  for (int n = 1; n <= kReelCount; ++n) {
    step.positions[static_cast<std::size_t>(n - 1)] = static_cast<std::int8_t>(machine.Reel(n).GetIndexActCipher());
  }
  step.printer = printer.Mark();
}

void UndoHistory::NoteStroke(int key, const TCipherMachine& machine, const TPrinter& printer) {
  // A later call for the same act overwrites the earlier one, so the last key struck remains.
  if (Step* last = LastStep()) last->stroke = StrokeBefore{key, machine.Positions(), printer.Mark()};
}

void UndoHistory::KeepEmptiedTape(std::string tape) {
  if (Step* last = LastStep()) last->emptiedTape = std::move(tape);
}

std::optional<UndoKind> UndoHistory::Next() const {
  const Step* last = LastStep();
  if (last == nullptr) return std::nullopt;
  return last->kind;
}

bool UndoHistory::Undo(TCipherMachine& machine, TPrinter& printer) {
  Step* last = LastStep();
  if (last == nullptr) return false;
  // Moved out first, because DropLastStep destroys the element that last points to.
  Step step = std::move(*last);
  DropLastStep();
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

void UndoHistory::Clear() { Chunks.clear(); }

std::optional<StrokeBefore> UndoHistory::LastStroke() const {
  for (auto chunk = Chunks.rbegin(); chunk != Chunks.rend(); ++chunk) {
    for (auto step = chunk->rbegin(); step != chunk->rend(); ++step) {
      // The kind is tested before the stroke, so the search ends here even if this step holds one.
      // Steps without a stroke are passed over: a keystroke followed by a cleared tape still
      // yields that keystroke.
      if (step->kind == UndoKind::RotorPhase || step->kind == UndoKind::KeyStart) return std::nullopt;
      if (step->stroke) return step->stroke;
    }
  }
  return std::nullopt;
}

}  // namespace t406
