/*
 * Carries out the operator's acts on one cipher machine and its printer, and reports the changes
 * to an optional listener. A keystroke first fixes the key's start and enters the undo history,
 * then runs through the machine, which hands its result to Print. Long runs go through StrikeRun
 * instead, which tells nobody; the Tell methods catch up afterwards by comparing the present state
 * with what was known before. Acts that undo can take back are recorded before they change
 * anything, while a changed key, mode or reel setting drops the history.
 */
#include "Session.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "KeyEnableTable.h"

namespace t406 {
namespace {

// Pieces are cut by byte count, so a cut can fall inside a multi-byte character; one reader has to
// take all pieces in order.
constexpr std::size_t kTextPiece = std::size_t{1} << 16;

// Reels are numbered from 1, while arrays and listener bits count from 0. The setters call this
// before touching the machine, so a bad number changes nothing.
void CheckReel(int n) {
  if (n < 1 || n > kReelCount) throw std::out_of_range("there is no reel " + std::to_string(n));
}

}  // namespace

TSession::TSession(const TMachineModes& modes, const SessionOptions& options)
    : FModes(modes), FKeepsUndo(options.keepsUndo && !options.readsDigits) {
  FMachine.ApplyStartSettings();
  FMachine.UpdateModeIndex(FModes.mode30_10, FModes.specialMode);
  FPrinter.SetFigureShift(false);
  FPrinter.ResetCounters();
  if (options.readsDigits) FLetterPrinter.emplace();
  // Read after the start settings are in, so that KeyStart holds real positions even before a key
  // is applied.
  FKeyStart = FMachine.Positions();
}

void TSession::SetListener(SessionListener* listener) {
  FListener = listener;
  // The listener counts as knowing the tape printed so far: it hears only what comes later and has
  // to read the present tape itself.
  FToldTape = FPrinter.Tape().size();
}

int TSession::EnableRow() const { return KeyEnableRowFor(FModes.deCodeMode, FModes.mode30_10); }

void TSession::Strike(int key) {
  if (key < 0 || key >= kKeys) throw std::out_of_range("there is no key " + std::to_string(key));
  // A key struck while a long text is being typed follows the text.
  if (FTyping) {
    FDeferred.push_back(key);
    return;
  }
  // Must come before the machine runs, because the stroke moves the reels away from the start to
  // be kept.
  FixKeyStart();
  if (FKeepsUndo) {
    FHistory.Record(UndoKind::Keystroke, FMachine, FPrinter);
    // Noted with the machine and printer still as they were before the stroke, which is the state
    // LastStroke strikes from again.
    FHistory.NoteStroke(key, FMachine, FPrinter);
  }
  const auto print = [this](std::int16_t value) { return Print(value); };
  StepReport steps;
  if (FTracing) {
    FTraced = StrikeRecorded(FMachine, key, FModes.deCodeMode, print);
    FTracedValid = true;
    steps = FTraced.steps;
  } else {
    // A record kept from an earlier traced stroke no longer describes the last one.
    FTracedValid = false;
    steps = FMachine.BitBtn12Click(key, FModes.deCodeMode, print);
  }
  if (FListener == nullptr) return;
  // Print has already reported the tape and counters by now, so StrokeDone closes the reports of
  // one keystroke.
  if (steps.stepped != 0) FListener->ReelsMoved(steps.stepped);
  FListener->StrokeDone();
}

void TSession::StrikeKeys(std::span<const std::int8_t> keys) {
  if (FKeepsUndo || FTracing || FTyping || FListener != nullptr) {
    for (const std::int8_t key : keys) Strike(key);
    return;
  }
  // Strike stops at a key that is none, after the keys before it.
  std::size_t valid = 0;
  while (valid < keys.size() && keys[valid] >= 0 && keys[valid] < kKeys) ++valid;
  FTracedValid = false;
  StrikeRun(keys.data(), keys.data() + valid);
  // Strike throws for the bad key. With keys 3, 5, 40, 7 the run strikes 3 and 5, then 40 throws
  // and 7 is not reached.
  if (valid < keys.size()) Strike(keys[valid]);
}

PrintOutcome TSession::Print(std::int16_t value) {
  if (FLetterPrinter) FLetterPrinter->PrintResult(value, FModes.deCodeMode, kLetters, FModes.groups5Mode);
  const PrintOutcome outcome = FPrinter.PrintResult(value, FModes.deCodeMode, FModes.printingMode, FModes.groups5Mode);
  if (FListener != nullptr) {
    if (outcome.appendedCount > 0) {
      // Counted here as told, or the next TellTape would report the same bytes a second time.
      FToldTape += static_cast<std::size_t>(outcome.appendedCount);
      FListener->TapeAppended(outcome.Appended());
    }
    FListener->CountersChanged(outcome.groupCount, outcome.letterCount);
  }
  return outcome;
}

KeyReadRules TSession::TypingRules() const { return KeyReadRules{FModes.deCodeMode, FModes.mode30_10, true, true}; }

KeyList TSession::ReadTypedText(std::string_view utf8) const {
  KeyTextReader reader(TypingRules());
  KeyList list;
  for (std::size_t at = 0; at < utf8.size(); at += kTextPiece) {
    // When the reader stops early, the keys read up to then still go to FinishKeyList.
    if (!reader.Read(utf8.substr(at, kTextPiece), list.keys)) break;
  }
  return FinishKeyList(reader, std::move(list.keys));
}

// The reel faces are told nothing while the keys are struck, only at each progress step
// and at the end: a face that follows every step of a long text costs more than the text.
std::size_t TSession::TypeKeys(const std::vector<std::int8_t>& keys, const TypingProgress& progress) {
  if (FTyping || keys.empty()) return 0;
  FixKeyStart();
  // One record before the first key makes the whole text a single undo step, however many progress
  // steps it takes.
  Record(UndoKind::TypedText);
  ForgetStroke();
  FTyping = true;
  const std::array<int, kReelCount> before = FMachine.Positions();
  std::array<ReelObserver*, kReelCount> faces = DetachReelFaces();
  std::size_t done = 0;
  while (done < keys.size()) {
    // With 150000 keys the steps end at 65536, 131072 and 150000. Progress is asked after the
    // first two only, since the last leaves nothing to cancel.
    const std::size_t end = std::min(keys.size(), done + kKeysPerStep);
    // The last key of each step is noted as the stroke now last, so that a text cancelled
    // at the step ends on the stroke it really struck last.
    if (FKeepsUndo) {
      StrikeRun(keys.data() + done, keys.data() + end - 1);
      FHistory.NoteStroke(keys[end - 1], FMachine, FPrinter);
      StrikeRun(keys.data() + end - 1, keys.data() + end);
    } else {
      StrikeRun(keys.data() + done, keys.data() + end);
    }
    done = end;
    if (done == keys.size()) break;
    // The faces are back in place while the listener and progress run, so front-end code called
    // here finds the reels observed as usual.
    AttachReelFaces(faces);
    TellTape();
    TellCounters();
    const bool goOn = !progress || progress(done, keys.size());
    // The observers are read anew, so a face exchanged during the callback is the one put back
    // later.
    faces = DetachReelFaces();
    if (!goOn) break;
  }
  // Both ways out of the loop arrive with the faces detached, so this one call serves the finished
  // and the cancelled text.
  AttachReelFaces(faces);
  TellTape();
  TellCounters();
  TellReelsMoved(before);
  TellStrokeDone();
  // Cleared before the waiting keys are struck, or Strike would put them back in the queue. Each
  // then becomes an undo step of its own, and none counts in the returned number.
  FTyping = false;
  for (const int key : std::exchange(FDeferred, {})) Strike(key);
  return done;
}

// The print outcomes are dropped, so FToldTape falls behind the tape. With a listener set, the
// caller has to follow with TellTape and TellCounters.
void TSession::StrikeRun(const std::int8_t* from, const std::int8_t* to) {
  const int deCodeMode = FModes.deCodeMode;
  const int printingMode = FModes.printingMode;
  const int groups5Mode = FModes.groups5Mode;
  const std::span<const std::int8_t> keys(from, to);
  if (FLetterPrinter) {
    FMachine.StrikeRun(keys, deCodeMode, [&](std::int16_t value) {
      FLetterPrinter->PrintResult(value, deCodeMode, kLetters, groups5Mode);
      FPrinter.PrintResult(value, deCodeMode, printingMode, groups5Mode);
    });
    return;
  }
  FMachine.StrikeRun(keys, deCodeMode,
                     [&](std::int16_t value) { FPrinter.PrintResult(value, deCodeMode, printingMode, groups5Mode); });
}

bool TSession::Undo() {
  if (FTyping) return false;
  const std::array<int, kReelCount> before = FMachine.Positions();
  // Read before the history gives up its newest act; afterwards Next would name the one before it.
  const bool rotorPhase = FHistory.Next() == UndoKind::RotorPhase;
  if (!FHistory.Undo(FMachine, FPrinter)) return false;
  // A Rotor Phase taken back set no reel by hand.
  if (rotorPhase && !FFollowsBeforeRotorPhase.empty()) {
    FKeyStartFollows = FFollowsBeforeRotorPhase.back();
    FFollowsBeforeRotorPhase.pop_back();
  }
  // The traced record belongs to a stroke that may be gone; LastStroke now turns to the history.
  ForgetStroke();
  TellTape();
  TellCounters();
  TellReelsMoved(before);
  TellStrokeDone();
  return true;
}

void TSession::ForgetUndo() {
  FHistory.Clear();
  FFollowsBeforeRotorPhase.clear();
  ForgetStroke();
}

void TSession::RotorPhase() {
  // Pushed only when undo is kept, so that these flags pair with the RotorPhase acts in the
  // history. It has to precede the line below that sets the flag.
  if (FKeepsUndo) FFollowsBeforeRotorPhase.push_back(FKeyStartFollows);
  ResetTo(UndoKind::RotorPhase, {});
  // The reels were set by hand, to А: the key starts where the next keystroke finds them.
  FKeyStartFollows = true;
}

void TSession::BackToKeyStart() { ResetTo(UndoKind::KeyStart, FKeyStart); }

TKeySettings TSession::StartKey() const {
  TKeySettings key = Key();
  key.positions = FKeyStart;
  return key;
}

// The exchange clears the flag, so only the first stroke after a setting by hand moves the key's
// start; later strokes leave it.
void TSession::FixKeyStart() {
  if (!std::exchange(FKeyStartFollows, false)) return;
  FKeyStart = FMachine.Positions();
}

void TSession::ResetTo(UndoKind kind, const std::array<int, kReelCount>& positions) {
  // Recorded before reels, counters and tape change, since undo returns to the state found here.
  Record(kind);
  ForgetStroke();
  const std::array<int, kReelCount> before = FMachine.Positions();
  for (int n = 1; n <= kReelCount; ++n) FMachine.Reel(n).SetIndexActCipher(positions[static_cast<std::size_t>(n - 1)]);
  FPrinter.ResetCounters();
  TellCounters();
  // The tape goes to the undo history, which can put it back.
  std::string tape = FPrinter.TakeTape();
  if (FKeepsUndo) FHistory.KeepEmptiedTape(std::move(tape));
  TellTape();
  TellReelsMoved(before);
  TellStrokeDone();
}

void TSession::ClearTape() {
  // An empty tape leaves no undo step that would take back nothing.
  if (FPrinter.Tape().empty()) return;
  Record(UndoKind::ClearTape);
  std::string tape = FPrinter.TakeTape();
  if (FKeepsUndo) FHistory.KeepEmptiedTape(std::move(tape));
  TellTape();
}

void TSession::ResetCounters() {
  Record(UndoKind::CounterReset);
  FPrinter.ResetCounters();
  TellCounters();
}

void TSession::ApplyKey(const TKeySettings& key) {
  ApplyKeySettings(FMachine, key);
  FKeyStart = key.positions;
  // The key brings its own start, so the next keystroke must not replace it.
  FKeyStartFollows = false;
  ForgetUndo();
  // Ten reels give the mask 1023, bits 0 to 9. All are reported because a setting can change while
  // the position stays.
  if (FListener != nullptr) FListener->ReelsMoved(static_cast<std::uint16_t>((1u << kReelCount) - 1));
  TellStrokeDone();
}

void TSession::SetMode(ModeSelector selector, int item) {
  TMachineModes modes = FModes;
  modes.SetItem(selector, item);
  SetModes(modes);
}

void TSession::SetModes(const TMachineModes& modes) {
  // Choosing the modes already in force keeps the undo history.
  if (modes == FModes) return;
  const TMachineModes before = std::exchange(FModes, modes);
  ForgetUndo();
  FMachine.UpdateModeIndex(FModes.mode30_10, FModes.specialMode);
  ChangeKeyEnabling(before);
}

void TSession::ChangeKeyEnabling(const TMachineModes& before) {
  if (FListener == nullptr) return;
  // Different modes can share one enable row, so the rows are compared and not the modes.
  if (KeyEnableRowFor(before.deCodeMode, before.mode30_10) != EnableRow()) FListener->LiveKeysChanged(EnableRow());
}

void TSession::SetReel(int n, const ReelSetting& setting) {
  CheckReel(n);
  TCipherReel& reel = FMachine.Reel(n);
  const ReelSetting now{reel.GetIndexReelName(), reel.GetIndexWiringMazeModulName(), reel.GetWiringMazeModulSide(),
                        reel.GetOuterRimShift(), reel.GetWiringMazeShift()};
  // Unchanged settings return before ReelChangedByOperator, which would drop the history and move
  // the key's start. Below, only the writers of differing fields are called.
  if (now == setting) return;
  if (setting.type != now.type) reel.SetIndexReelName(setting.type);
  if (setting.maze != now.maze) reel.SetIndexWiringMazeModulName(setting.maze);
  if (setting.side != now.side) reel.SetWiringMazeModulSide(setting.side);
  if (setting.rim != now.rim) reel.SetOuterRimShift(setting.rim);
  if (setting.shift != now.shift) reel.SetWiringMazeShift(setting.shift);
  ReelChangedByOperator();
  // Reel n has bit n - 1: reel 3 is reported as 4.
  if (FListener != nullptr) FListener->ReelsMoved(static_cast<std::uint16_t>(1u << (n - 1)));
}

void TSession::SetReelPosition(int n, int position) {
  CheckReel(n);
  if (FMachine.Reel(n).GetIndexActCipher() == position) return;
  FMachine.Reel(n).SetIndexActCipher(position);
  ReelChangedByOperator();
  if (FListener != nullptr) FListener->ReelsMoved(static_cast<std::uint16_t>(1u << (n - 1)));
}

void TSession::SetReelDirection(int n, TDirection direction) {
  CheckReel(n);
  if (FMachine.Reel(n).GetDirection() == direction) return;
  FMachine.Reel(n).SetDirection(direction);
  ReelChangedByOperator();
  if (FListener != nullptr) FListener->ReelsMoved(static_cast<std::uint16_t>(1u << (n - 1)));
}

void TSession::ReelChangedByOperator() {
  ForgetUndo();
  FKeyStartFollows = true;
}

void TSession::SetTracing(bool tracing) {
  FTracing = tracing;
  if (!tracing) FTracedValid = false;
}

// Struck again on a copy of the machine and printer as they were before the stroke: the
// modes and settings are those of now, since changing them forgets the history.
std::optional<StrokeRecord> TSession::LastStroke() const {
  if (FTracedValid) return FTraced;
  const std::optional<StrokeBefore> last = FHistory.LastStroke();
  if (!last) return std::nullopt;
  TCipherMachine machine = FMachine;
  for (int n = 1; n <= kReelCount; ++n) {
    // Detached before the position is set, so that no face on screen follows the replay.
    machine.Reel(n).SetObserver(nullptr);
    machine.Reel(n).SetIndexActCipher(last->positions[static_cast<std::size_t>(n - 1)]);
  }
  TPrinter printer;
  printer.ReturnTo(last->printer);
  return StrikeRecorded(machine, last->key, FModes.deCodeMode, [&](std::int16_t value) {
    return printer.PrintResult(value, FModes.deCodeMode, FModes.printingMode, FModes.groups5Mode);
  });
}

std::string TSession::TakeTape() {
  std::string tape = FPrinter.Tape();
  FPrinter.ClearTape();
  // The history measures the tape, so its steps mean nothing once the bytes are taken out. A
  // traced record does not depend on the tape and stays.
  FHistory.Clear();
  FFollowsBeforeRotorPhase.clear();
  TellTape();
  return tape;
}

std::string TSession::TakeLetterTape() {
  if (!FLetterPrinter) return {};
  std::string tape = FLetterPrinter->Tape();
  FLetterPrinter->ClearTape();
  return tape;
}

void TSession::Record(UndoKind kind) {
  if (FKeepsUndo) FHistory.Record(kind, FMachine, FPrinter);
}

std::array<ReelObserver*, kReelCount> TSession::DetachReelFaces() {
  std::array<ReelObserver*, kReelCount> faces{};
  for (int n = 1; n <= kReelCount; ++n) {
    faces[static_cast<std::size_t>(n - 1)] = FMachine.Reel(n).GetObserver();
    FMachine.Reel(n).SetObserver(nullptr);
  }
  return faces;
}

void TSession::AttachReelFaces(const std::array<ReelObserver*, kReelCount>& faces) {
  for (int n = 1; n <= kReelCount; ++n) FMachine.Reel(n).SetObserver(faces[static_cast<std::size_t>(n - 1)]);
}

// Only lengths are compared, so a cut has to be told before anything new is printed. Told 120 and
// now 100 gives TapeCut(100); told 100 and now 130 gives the last 30 bytes. FToldTape is updated
// before the listener is called, so a nested call does not repeat the report.
void TSession::TellTape() {
  const std::size_t length = FPrinter.Tape().size();
  if (FListener == nullptr) {
    FToldTape = length;
    return;
  }
  if (length < FToldTape) {
    FToldTape = length;
    FListener->TapeCut(length);
  } else if (length > FToldTape) {
    const std::string_view added = std::string_view(FPrinter.Tape()).substr(FToldTape);
    FToldTape = length;
    FListener->TapeAppended(added);
  }
}

void TSession::TellCounters() {
  if (FListener != nullptr) FListener->CountersChanged(FPrinter.GetGroupCount(), FPrinter.GetLetterCount());
}

void TSession::TellReelsMoved(const std::array<int, kReelCount>& before) {
  if (FListener == nullptr) return;
  std::uint16_t moved = 0;
  for (int n = 1; n <= kReelCount; ++n) {
    // Reels 1 and 4 give 1 + 8 = 9. Only the end positions count: a reel that came full circle
    // during a long text is not reported.
    if (FMachine.Reel(n).GetIndexActCipher() != before[static_cast<std::size_t>(n - 1)]) moved = static_cast<std::uint16_t>(moved | 1u << (n - 1));
  }
  if (moved != 0) FListener->ReelsMoved(moved);
}

void TSession::TellStrokeDone() {
  if (FListener != nullptr) FListener->StrokeDone();
}

void TSession::ForgetStroke() { FTracedValid = false; }

}  // namespace t406
