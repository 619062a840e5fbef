#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Session.h"
#include "SessionListener.h"

namespace t406 {

/// The page's hold on one session: the selectors by their place in the window's layout
/// table, the caps' liveness, the key's start, and what each act added to the tape, as
/// UTF-8 for the page to draw. It keeps no machine or printer of its own.
class TPageMachine : private SessionListener {
 public:
  /// The selectors, in the order of the window's layout table.
  enum Selector : int { kPrintingMode, kSpecialMode, kDeCodeMode, kGroups5Mode, kMode30_10, kSelectors };

  /// The session in the modes the window starts in (its selectors' start items).
  TPageMachine();
  ~TPageMachine() override;
  TPageMachine(const TPageMachine&) = delete;
  TPageMachine& operator=(const TPageMachine&) = delete;

  int GetSelector(int selector) const;
  /// Chooses an item; a selector or item out of range is ignored.
  void SetSelector(int selector, int item);
  /// Whether key index 0..30 is live in the current modes.
  bool IsLive(int key) const;

  /// The keystroke cycle of a live cap; a dead cap strikes nothing (false).
  bool Strike(int key);
  /// The keys of a text, read by the session's typing rules (what names no cap or a dead
  /// one is skipped), struck as one act; false when the text is no UTF-8.
  bool TypeText(std::string_view utf8);

  const TCipherReel& Reel(int n) const { return Session.Machine().Reel(n); }
  /// The operator turns reel n, or sets one of its five settings (0 type, 1 maze type,
  /// 2 maze side, 3 rim shift, 4 maze shift); a value out of range is ignored.
  void TurnReel(int n, int position);
  void SetReelSetting(int n, int setting, int value);

  void RotorPhase() { Session.RotorPhase(); }
  void ClearTape() { Session.ClearTape(); }
  void ResetCounters() { Session.ResetCounters(); }

  /// The key with the positions it started from, and with the positions now.
  std::string KeyAtStart() const;
  std::string KeyNow() const;
  /// Sets the machine to a key read from text; the error words when it is refused.
  std::string ApplyKeyText(std::string_view utf8);
  /// The window's "Back to Key Start": every reel to the key's start, counters reset and
  /// tape emptied, one step for undo.
  void BackToKeyStart() { Session.BackToKeyStart(); }

  /// The name of what Undo takes back ("" when nothing), and takes it back.
  std::string UndoLabel() const;
  bool Undo() { return Session.Undo(); }

  const TSession& Held() const { return Session; }
  /// The text added to the tape since the last call or the last cut.
  std::string TakeAppended();
  std::string TapeUtf8() const;

 private:
  void TapeAppended(std::string_view bytes) override { Appended.append(bytes); }
  void TapeCut(std::size_t) override { Appended.clear(); }

  TSession Session;
  std::string Appended;  ///< code-page-1250 bytes not yet taken
};

}  // namespace t406
