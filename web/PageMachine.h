#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <deque>
#include <vector>

#include "CipherMachine.h"
#include "KeySettings.h"
#include "Printer.h"

namespace t406 {

/// What one act changed, for the page to redraw: the text added to the tape (UTF-8),
/// whether the tape was rebuilt instead, and the counters.
struct PageChange {
  std::string appended;
  bool tapeRebuilt = false;
};

/// The machine, its printer and the five selectors of one page, as the window keeps
/// them: it starts as the window starts, a keystroke is the window's, and the acts the
/// window undoes (keystroke, typed text, Rotor Phase, counter reset) are undone the last
/// first. A change of the key, a reel's setting or position or a mode forgets them.
class TPageMachine {
 public:
  /// The selectors, in the order of the window's layout table.
  enum Selector : int { kPrintingMode, kSpecialMode, kDeCodeMode, kGroups5Mode, kMode30_10, kSelectors };

  TPageMachine();

  int GetSelector(int selector) const;
  /// Chooses an item; an index out of the selector's range is ignored.
  void SetSelector(int selector, int item);
  /// Whether key index 0..30 is live in the current modes.
  bool IsLive(int key) const;

  /// The keystroke cycle for a live key; a dead key strikes nothing (false).
  bool Strike(int key, PageChange& change);
  /// The keys of a text, struck one by one (those that are dead are skipped).
  void StrikeKeys(const std::vector<std::int8_t>& keys, PageChange& change);

  /// Reel n's position, settings and pins.
  const TCipherReel& Reel(int n) const { return Machine.Reel(n); }
  /// The operator turns reel n to a position, or sets one of its five settings (0 type,
  /// 1 maze type, 2 maze side, 3 rim shift, 4 maze shift); a value out of range is
  /// ignored.
  void TurnReel(int n, int position);
  void SetReelSetting(int n, int setting, int value);

  /// Rotor Phase: every reel to А, the counters reset and the tape emptied.
  void RotorPhase();
  /// A click on a counter.
  void ResetCounters();

  /// The key at the key's start (as last applied or at start-up), or now.
  std::string KeyAtStart() const;
  std::string KeyNow() const;
  /// Sets the machine to a key read from text; the error words when it is refused.
  std::string ApplyKeyText(std::string_view utf8);

  /// What the next Undo takes back ("" when nothing), and takes it back.
  std::string UndoLabel() const;
  bool Undo();

  const TPrinter& Printer() const { return TapePrinter; }
  std::string TapeUtf8() const;

 private:
  struct Snapshot {
    const char* label;
    std::array<int, TCipherMachine::kReels> positions;
    PrinterMark printer;
    std::optional<std::string> emptiedTape;
  };
  void Record(const char* label);
  PrintOutcome Print(std::int16_t value);

  TCipherMachine Machine;
  TPrinter TapePrinter;
  std::array<int, kSelectors> Items{};
  TKeySettings KeyStart;
  std::deque<Snapshot> History;
};

}  // namespace t406
