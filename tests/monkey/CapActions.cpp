// The operator's actions on the key caps: the mouse on them and the PC keys over them.
#include <QApplication>

#include "KeyboardPanel.h"
#include "MachineFacts.h"
#include "MonkeyActions.h"
#include "TForm1.h"

namespace t406::monkey {
namespace {

std::string Describe(const TMySpeedButton* cap, bool live) {
  return cap->objectName().toStdString() + (live ? " (live)" : " (dead)");
}

// Keeps one pixel away from each edge: a width of 40 gives x from 1 to 38. The widget must be at
// least 3 pixels wide and high for the range to hold a point.
QPoint InsideOf(const QWidget* widget, MonkeyRandom& random) {
  return {1 + random.Below(widget->width() - 2), 1 + random.Below(widget->height() - 2)};
}

// The Qt key a US layout gives a key over a cap while Shift is held.
int Shifted(Qt::Key key) {
  // Letters take the default branch because Qt reports the same key code for them with or without
  // Shift.
  switch (key) {
    case Qt::Key_Semicolon:
      return Qt::Key_Colon;
    case Qt::Key_Comma:
      return Qt::Key_Less;
    case Qt::Key_Period:
      return Qt::Key_Greater;
    case Qt::Key_BracketLeft:
      return Qt::Key_BraceLeft;
    default:
      return key;
  }
}

}  // namespace

// Returns false, with nothing sent, when the chosen cap is the one under a held PC key. Other caps
// may be clicked while a key is held.
bool MonkeyActions::ClickCap() {
  const int tag = FRandom.Below(31);
  if (FExpected.Held() && FExpected.Held()->tag == tag) return false;
  TMySpeedButton* cap = FParts.KeyboardPanel->CapByTag(tag);
  // Read before the click, so it describes the cap as the press finds it.
  const bool live = FExpected.CapLive(tag);
  const QPoint at = InsideOf(cap, FRandom);
  FHands.Press(cap, Qt::LeftButton, at);
  FHands.Release(cap, Qt::LeftButton, InsideOf(cap, FRandom));
  // A dead cap is clicked all the same, but no stroke is expected from it.
  if (live) FExpected.Record(ReplayEvent::Stroke(tag));
  Note("left click on " + Describe(cap, live));
  return true;
}

// Nothing is recorded even for a live cap, because a press released off the cap must not count as
// a stroke.
bool MonkeyActions::ClickCapReleaseOutside() {
  const int tag = FRandom.Below(31);
  if (FExpected.Held() && FExpected.Held()->tag == tag) return false;
  TMySpeedButton* cap = FParts.KeyboardPanel->CapByTag(tag);
  FHands.Press(cap, Qt::LeftButton, InsideOf(cap, FRandom));
  // Either 1 to 20 pixels left of the cap or 0 to 19 below it. An offset of 0 is already outside,
  // as the rows of the cap end at height - 1.
  const QPoint outside = FRandom.Chance(50) ? QPoint(-1 - FRandom.Below(20), cap->height() / 2)
                                            : QPoint(cap->width() / 2, cap->height() + FRandom.Below(20));
  FHands.Release(cap, Qt::LeftButton, outside);
  Note("left press on " + Describe(cap, FExpected.CapLive(tag)) + ", released outside");
  return true;
}

// Needs no check for a held key, since these buttons are expected to change nothing on any cap.
bool MonkeyActions::OtherButtonOnCap() {
  const int tag = FRandom.Below(31);
  TMySpeedButton* cap = FParts.KeyboardPanel->CapByTag(tag);
  const Qt::MouseButton button = FRandom.Chance(50) ? Qt::RightButton : Qt::MiddleButton;
  FHands.Click(cap, button, InsideOf(cap, FRandom));
  Note(std::string(button == Qt::RightButton ? "right" : "middle") + " click on " +
       Describe(cap, FExpected.CapLive(tag)));
  return true;
}

bool MonkeyActions::ClickPage() {
  QWidget* page = FParts.TabSheet3;
  // Points over a child widget are passed over. After 20 misses the action gives up and returns
  // false, so a crowded page cannot hang the run.
  for (int tries = 0; tries < 20; ++tries) {
    const QPoint at = InsideOf(page, FRandom);
    if (page->childAt(at) != nullptr) continue;
    FHands.Click(page, Qt::LeftButton, at);
    Note("left click on the bare page");
    return true;
  }
  return false;
}

// Callers make sure that no key is held. Afterwards FExpected.Held() describes this key, and they
// use it at once.
void MonkeyActions::PressMappedKey(int index, bool shifted) {
  const CapKey& key = kCapKeys[static_cast<std::size_t>(index)];
  FHands.Key(QEvent::KeyPress, shifted ? Shifted(key.key) : key.key, shifted ? Qt::ShiftModifier : Qt::NoModifier);
  // The shifted code is stored, so that the release can send the same code as the press: a comma
  // with Shift goes down and comes up as Key_Less.
  FExpected.KeyDown(shifted ? Shifted(key.key) : key.key, key.tag);
}

bool MonkeyActions::TapMappedKey() {
  if (FExpected.Held()) return false;
  const int index = FRandom.Below(static_cast<int>(kCapKeys.size()));
  const CapKey& key = kCapKeys[static_cast<std::size_t>(index)];
  const bool letter = key.key >= Qt::Key_A && key.key <= Qt::Key_Z;
  const int modifier = FRandom.Below(4);
  const bool live = FExpected.CapLive(key.tag);
  // Modifier 2 means Shift. Modifier 3 means Ctrl or Alt for letters only, so a comma with 3 is
  // struck plain.
  if (letter && modifier == 3) {
    // Ctrl or Alt with a letter strikes no cap: Ctrl+A selects the tape, Ctrl+C copies it
    // and Ctrl+Z undoes; other letters (whose Ctrl commands open dialogs) go with Alt.
    const bool ctrl = (key.key == Qt::Key_A || key.key == Qt::Key_C || key.key == Qt::Key_Z) && FRandom.Chance(50);
    const Qt::KeyboardModifier held = ctrl ? Qt::ControlModifier : Qt::AltModifier;
    FHands.Key(QEvent::KeyPress, key.key, held);
    FHands.Key(QEvent::KeyRelease, key.key, held);
    if (ctrl && key.key == Qt::Key_Z) FExpected.Undo();
  } else {
    PressMappedKey(index, modifier == 2);
    // The code is read from Held() here, so KeyUp has to come after this line.
    FHands.Key(QEvent::KeyRelease, FExpected.Held()->qtKey, modifier == 2 ? Qt::ShiftModifier : Qt::NoModifier);
    FExpected.KeyUp();
  }
  Note("PC key " + QKeySequence(key.key).toString().toStdString() + " (modifier " + std::to_string(modifier) +
       ") over " + Describe(FParts.KeyboardPanel->CapByTag(key.tag), live));
  return true;
}

bool MonkeyActions::TapUnmappedKey() {
  const Qt::Key key = FRandom.Pick(kUnmappedKeys);
  const bool keypad = key >= Qt::Key_0 && key <= Qt::Key_9 && FRandom.Chance(30);
  // Taken before the tap, so that the checks below concern the widget that received the key even
  // if the tap moves the focus.
  QWidget* focused = FHands.KeyTarget();
  FHands.Tap(key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
  // Backspace, which has no cap, undoes; Return and Enter press the focused Rotor Phase.
  if (key == Qt::Key_Backspace) FExpected.Undo();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focused == FParts.btnInit10A) {
    FExpected.Record(ReplayEvent::RotorPhase());
  }
  FollowFocusedControl(focused);
  Note("PC key " + QKeySequence(key).toString().toStdString() + (keypad ? " on the pad" : "") + " to " +
       focused->objectName().toStdString());
  return true;
}

// Leaves the key down on return. Until ReleaseHeldKey runs, TapMappedKey and HoldKey return false.
bool MonkeyActions::HoldKey() {
  if (FExpected.Held()) return false;
  const int index = FRandom.Below(static_cast<int>(kCapKeys.size()));
  PressMappedKey(index, false);
  Note("PC key " + QKeySequence(FExpected.Held()->qtKey).toString().toStdString() + " held down over " +
       Describe(FParts.KeyboardPanel->CapByTag(FExpected.Held()->tag), FExpected.Held()->capDown) + " to " +
       FHands.KeyTarget()->objectName().toStdString());
  return true;
}

bool MonkeyActions::RepeatHeldKey() {
  if (!FExpected.Held()) return false;
  const int repeats = 1 + FRandom.Below(5);
  // Each repeat is a release and a press, both flagged as automatic, and ends with the key still
  // down. FExpected is not told, because repeats must add no stroke.
  for (int i = 0; i < repeats; ++i) {
    FHands.Key(QEvent::KeyRelease, FExpected.Held()->qtKey, Qt::NoModifier, true);
    FHands.Key(QEvent::KeyPress, FExpected.Held()->qtKey, Qt::NoModifier, true);
  }
  Note("held key repeats " + std::to_string(repeats) + " times");
  return true;
}

bool MonkeyActions::ReleaseHeldKey() {
  if (!FExpected.Held()) return false;
  // Copied because the note still needs the code after KeyUp has ended the hold.
  const int key = FExpected.Held()->qtKey;
  FHands.Key(QEvent::KeyRelease, key, Qt::NoModifier);
  FExpected.KeyUp();
  Note("held PC key " + QKeySequence(key).toString().toStdString() + " released");
  return true;
}

}  // namespace t406::monkey
