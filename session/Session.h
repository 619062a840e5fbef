#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CipherMachine.h"
#include "KeyReader.h"
#include "KeySettings.h"
#include "Modes.h"
#include "Printer.h"
#include "SessionListener.h"
#include "StrokeRecord.h"
#include "UndoHistory.h"

namespace t406 {

/// What a session keeps beside the machine and the tape.
struct SessionOptions {
  /// Keeps what undo takes back. Off, nothing can be undone and no memory goes to it (a
  /// run of the tool).
  bool keepsUndo = true;
  /// A second printer prints every keystroke in "Letters", for the digit reading of a
  /// "10 numerals" tape. It has no undo, so a session with it keeps none.
  bool readsDigits = false;
};

/// Answers the progress of a typed text: the keys struck so far and in all; false cancels
/// what is left.
using TypingProgress = std::function<bool(std::size_t done, std::size_t total)>;

/// One operator at one machine: the ten reels, the printer and its tape, the five modes,
/// the undo history, the text being typed and the record of the last keystroke. Its
/// operations are the operator's acts; its listener hears what each changed. Every front
/// end drives one: none keeps a machine or a printer of its own.
class TSession {
 public:
  /// A typed text shows its progress and takes deferred keys after this many keys.
  static constexpr std::size_t kKeysPerStep = std::size_t{1} << 16;

  /// The machine in its start settings, letter shift and zero counters, in the modes given.
  explicit TSession(const TMachineModes& modes = {}, const SessionOptions& options = {});
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;

  /// The one listener (or none) that hears what changes.
  void SetListener(SessionListener* listener);

  const TCipherMachine& Machine() const { return FMachine; }
  const TPrinter& Printer() const { return FPrinter; }
  const std::string& Tape() const { return FPrinter.Tape(); }
  const TMachineModes& Modes() const { return FModes; }
  /// The enable row (0..3) of the modes now: which caps are live.
  int EnableRow() const;
  /// Reel n (1..10), for the face that writes the operator's choices into it; after such
  /// a change the face calls ReelChangedByOperator.
  TCipherReel& Reel(int n) { return FMachine.Reel(n); }
  /// The key the reels are set to now.
  TKeySettings Key() const { return KeySettingsOf(FMachine); }
  /// The positions the current key started from: those of the key last applied (the
  /// start positions before any), or, after the operator set reels by hand (a setting,
  /// a position, Rotor Phase), the positions before the first keystroke since.
  const std::array<int, kReelCount>& KeyStart() const { return FKeyStart; }
  /// The key as it started: the reels' settings now with the positions of KeyStart.
  TKeySettings StartKey() const;

  /// One keystroke of key index 0..30 in the modes: print, then step, as the cycle reads.
  /// While a text is being typed the key waits, and is struck after the text.
  void Strike(int key);
  /// Strikes keys one after another as Strike strikes each. While nothing needs a key's
  /// own moment (no undo, no trace, no listener, no text being typed) they go to the
  /// machine as one run.
  void StrikeKeys(std::span<const std::int8_t> keys);

  /// The rules a typed text is read by in the modes now: every fault is skipped and
  /// counted, so that the front end can ask about them before anything is struck.
  KeyReadRules TypingRules() const;
  /// Reads a whole UTF-8 text by TypingRules, piece by piece, without a copy of it.
  KeyList ReadTypedText(std::string_view utf8) const;
  /// Strikes the keys of a text as one step for undo. Every kKeysPerStep keys the listener
  /// hears the tape, counters and reels, then `progress` is asked whether to go on.
  /// Returns the keys struck (none while another text is being typed).
  std::size_t TypeKeys(const std::vector<std::int8_t>& keys, const TypingProgress& progress = {});
  /// True while TypeKeys runs (a key struck then waits for the text).
  bool IsTyping() const { return FTyping; }

  /// Takes back the last keystroke, typed text, rotor phase reset, cleared tape or counter
  /// reset; false when there is none.
  bool Undo();
  /// What Undo takes back next, if anything.
  std::optional<UndoKind> NextUndo() const { return FHistory.Next(); }
  /// How many acts undo can take back.
  std::size_t UndoSteps() const { return FHistory.Size(); }
  /// Forgets what undo could take back.
  void ForgetUndo();

  /// "Rotor Phase AAAAA AAAAA": every reel to position 0, counters reset, tape emptied.
  void RotorPhase();
  /// "Back to Key Start": as Rotor Phase, but every reel to its position of KeyStart:
  /// counters reset and tape emptied, one step for undo. The key's start stays.
  void BackToKeyStart();
  /// Empties the tape; reels, counters and figure shift stay.
  void ClearTape();
  /// Both counters to 0 (a click on either counter or on the red frame).
  void ResetCounters();
  /// Sets every reel's settings and position from a key; the modes, counters and tape
  /// stay. Its positions become the key's start.
  void ApplyKey(const TKeySettings& key);
  /// Chooses one selector's item; a change forgets the undo history.
  void SetMode(ModeSelector selector, int item);
  /// Chooses all five.
  void SetModes(const TMachineModes& modes);
  /// Sets reel n's settings (through its writers); a change forgets the undo history.
  void SetReel(int n, const ReelSetting& setting);
  /// Turns reel n to a position 0..29; a change forgets the undo history.
  void SetReelPosition(int n, int position);
  /// Sets the way reel n steps; a change forgets the undo history.
  void SetReelDirection(int n, TDirection direction);
  /// A reel's face changed its reel: what undo held meant something else.
  void ReelChangedByOperator();

  /// Keeps the road of every keystroke from now on (a front end that shows it), or not.
  void SetTracing(bool tracing);
  bool IsTracing() const { return FTracing; }
  /// The record of the last keystroke when it was traced (and nothing came after it but
  /// a cleared tape or counter reset); else null.
  const StrokeRecord* TracedStroke() const { return FTracedValid ? &FTraced : nullptr; }
  /// The stroke that is now the last one, traced: the kept record, or the stroke struck
  /// again on a copy of the machine as it was before it. None after a rotor phase reset,
  /// an applied key or a change that forgot the history.
  std::optional<StrokeRecord> LastStroke() const;

  /// The tape printed since the last take, taken out of the printer (its counters and
  /// figure shift stay), so that a long run never holds its whole tape. Forgets the undo
  /// history, which measures the tape.
  std::string TakeTape();
  /// The same for the "Letters" tape of the digit reading; empty without it.
  std::string TakeLetterTape();

 private:
  PrintOutcome Print(std::int16_t value);
  /// Every reel to a position, counters reset, tape emptied, recorded as one act.
  void ResetTo(UndoKind kind, const std::array<int, kReelCount>& positions);
  /// Before a keystroke: after reels set by hand, the key starts here.
  void FixKeyStart();
  /// Strikes the keys from `from` up to `to` as one run of the machine with nobody told,
  /// as a typed text does.
  void StrikeRun(const std::int8_t* from, const std::int8_t* to);
  void Record(UndoKind kind);
  std::array<ReelObserver*, kReelCount> DetachReelFaces();
  void AttachReelFaces(const std::array<ReelObserver*, kReelCount>& faces);
  /// Tells the listener how the tape differs from what it was told last.
  void TellTape();
  void TellCounters();
  /// Tells the listener which reels are not where they were.
  void TellReelsMoved(const std::array<int, kReelCount>& before);
  void TellStrokeDone();
  void ForgetStroke();
  void ChangeKeyEnabling(const TMachineModes& before);

  TCipherMachine FMachine;
  TPrinter FPrinter;
  std::optional<TPrinter> FLetterPrinter;
  TMachineModes FModes;
  bool FKeepsUndo;
  UndoHistory FHistory;
  std::array<int, kReelCount> FKeyStart{};
  bool FKeyStartFollows = false;  ///< reels set by hand: the next keystroke fixes the start
  std::vector<bool> FFollowsBeforeRotorPhase;  ///< FKeyStartFollows before each Rotor Phase undo holds

  bool FTracing = false;
  bool FTracedValid = false;
  StrokeRecord FTraced;

  bool FTyping = false;
  std::vector<int> FDeferred;  ///< keys struck while a text was being typed

  SessionListener* FListener = nullptr;
  std::size_t FToldTape = 0;  ///< the tape's length as the listener knows it
};

}  // namespace t406
