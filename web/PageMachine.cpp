/*
 * Stands between the page's plain numbers and one session: selector, reel and setting numbers are
 * range-checked here, then translated into the session's own terms. Selectors go through
 * kSessionSelector, whose order must match both the layout table and the Selector enum. Text the
 * session reports as added gathers in Appended until TakeAppended hands it over.
 */
#include "PageMachine.h"

#include "FormLayout.h"
#include "KeyEnableTable.h"
#include "KeyString.h"
#include "KeyText.h"
#include "TextCodec.h"

namespace t406 {
namespace {

// The layout table's selectors as the session names them.
constexpr std::array<ModeSelector, TPageMachine::kSelectors> kSessionSelector{
    ModeSelector::PrintingMode, ModeSelector::SpecialMode, ModeSelector::DeCodeMode, ModeSelector::Groups5Mode,
    ModeSelector::Mode30_10};

// Counts the slots that are not null: a row of "a", "b", null gives 2, so items 0 and 1 are valid.
// The caller must have checked the selector.
int ItemCount(int selector) {
  int count = 0;
  for (const char* item : layout::kSelectors[static_cast<std::size_t>(selector)].items) count += item != nullptr;
  return count;
}

TMachineModes StartModes() {
  TMachineModes modes;
  for (int s = 0; s < TPageMachine::kSelectors; ++s) {
    modes.SetItem(kSessionSelector[static_cast<std::size_t>(s)], layout::kSelectors[static_cast<std::size_t>(s)].itemIndex);
  }
  return modes;
}

}  // namespace

// The listener is set in the body, when Appended, declared after Session, already exists.
TPageMachine::TPageMachine() : Session(StartModes()) { Session.SetListener(this); }

// Appended is destroyed before Session, so the session must let go of the listener first.
TPageMachine::~TPageMachine() { Session.SetListener(nullptr); }

int TPageMachine::GetSelector(int selector) const {
  if (selector < 0 || selector >= kSelectors) return -1;
  return Session.Modes().Item(kSessionSelector[static_cast<std::size_t>(selector)]);
}

void TPageMachine::SetSelector(int selector, int item) {
  if (selector < 0 || selector >= kSelectors || item < 0 || item >= ItemCount(selector)) return;
  // Choosing the item already set ends here, so the session hears only of real changes.
  if (GetSelector(selector) == item) return;
  Session.SetMode(kSessionSelector[static_cast<std::size_t>(selector)], item);
}

bool TPageMachine::IsLive(int key) const { return IsKeyLive(Session.EnableRow(), key); }

bool TPageMachine::Strike(int key) {
  if (!IsLive(key)) return false;
  Session.Strike(key);
  return true;
}

bool TPageMachine::TypeText(std::string_view utf8) {
  // The whole text is read before the first stroke, so a fault even at its end leaves the tape
  // untouched.
  const KeyList list = Session.ReadTypedText(utf8);
  if (list.fault) return false;
  Session.TypeKeys(list.keys);
  return true;
}

void TPageMachine::TurnReel(int n, int position) {
  if (n < 1 || n > kReelCount || position < 0 || position >= kContacts) return;
  Session.SetReelPosition(n, position);
}

void TPageMachine::SetReelSetting(int n, int setting, int value) {
  if (n < 1 || n > kReelCount) return;
  // The session takes a reel's settings as a whole, so one field is changed in a copy; a refused
  // value returns before SetReel. Reel 3 is reels[2].
  ReelSetting now = Session.Key().reels[static_cast<std::size_t>(n - 1)];
  const auto within = [value](int low, int high) { return value >= low && value <= high; };
  switch (setting) {
    case 0: if (!within(0, 9)) return; now.type = value; break;
    case 1: if (!within(0, 9)) return; now.maze = value; break;
    case 2: if (!within(1, 2)) return; now.side = value; break;
    case 3: if (!within(0, kContacts - 1)) return; now.rim = value; break;
    case 4: if (!within(0, kContacts - 1)) return; now.shift = value; break;
    default: return;
  }
  Session.SetReel(n, now);
}

std::string TPageMachine::KeyAtStart() const {
  // Session.Key() carries the present positions; only this copy gets the starting ones.
  TKeySettings key = Session.Key();
  key.positions = Session.KeyStart();
  return KeyString(key);
}

std::string TPageMachine::KeyNow() const { return KeyString(Session.Key()); }

std::string TPageMachine::ApplyKeyText(std::string_view utf8) {
  const KeyTextResult read = ReadKeyText(utf8);
  // A refused text leaves the machine as it was; an empty result means the key was applied.
  if (!read) return read.error;
  Session.ApplyKey(*read.key);
  return {};
}

std::string TPageMachine::UndoLabel() const {
  const std::optional<UndoKind> next = Session.NextUndo();
  return next ? UndoWords(next) : std::string();
}

std::string TPageMachine::TakeAppended() {
  // One byte is one character in this code page, so a take can't split a character.
  std::string text = Cp1250ToUtf8(Appended);
  Appended.clear();
  return text;
}

std::string TPageMachine::TapeUtf8() const { return Cp1250ToUtf8(Session.Tape()); }

}  // namespace t406
