/*
 * Compares the window with itself and with the replay after an action, and describes the first
 * difference in words. The reel views, counter labels and caps are held against the window's own
 * machine and printer and the tracked expectation; then that machine and printer are held against
 * the replay model. The two halves depend on each other: the first shows that the widgets tell the
 * truth about the window's state, the second that this state is right. An empty Finding means that
 * no difference was found.
 */
#include "WindowChecks.h"

#include <QLabel>
#include <sstream>

#include "BlockPinShape.h"
#include "CipherReelView.h"
#include "TextCodec.h"
#include "KeyboardPanel.h"
#include "MachineFacts.h"
#include "ReelComboBox.h"
#include "TCounterLabel.h"
#include "TForm1TestAccess.h"
#include "TRadioGroup.h"
#include "TapeView.h"
#include "UpDown.h"

namespace t406::monkey {
namespace {

const QColor kPositionFace{0xA7, 0xA5, 0xA5};
const QColor kSettingsFace{0x6B, 0x69, 0x69};
// Red marks the letter that matches the reel's name, and also the shift boxes while the two shifts
// differ.
const QColor kRed{0xFF, 0x00, 0x00};
const QColor kBlack{0x00, 0x00, 0x00};
const QColor kWhite{0xFF, 0xFF, 0xFF};

// Streams its parts one after the other without separators, so callers put the spaces into their
// own texts.
template <class... Parts>
std::string Say(const Parts&... parts) {
  std::ostringstream text;
  (text << ... << parts);
  return text.str();
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// The ring position shown in a row of the reel's window. Row 3 shows the current position, the
// rows above it later ones and the rows below earlier ones. At position 29 row 0 shows 2, and at
// position 0 row 6 shows 27; the added 30 keeps the sum from going negative before the remainder
// is taken.
int Around(int position, int row) { return (position + 3 - row + 30) % 30; }

Finding CheckLetters(const TCipherReelView& view, int n) {
  const TCipherReel& reel = view.Reel();
  // The reel type is shown as a letter too, and the ink check below expects that letter in red
  // wherever it comes into view.
  const QString mark = ReelLetter(reel.GetIndexReelName());
  for (int r = 0; r < TCipherReelView::kRows; ++r) {
    const QLabel& window = *view.CipherViews()[static_cast<std::size_t>(r)];
    const QString letter = ReelLetter(Around(reel.GetIndexActCipher(), r));
    if (window.text() != letter) {
      return Say("reel ", n, " letter window ", r, " shows '", Utf8(window.text()), "', not '", Utf8(letter), "'");
    }
    const QColor ink = window.palette().color(QPalette::WindowText);
    if (ink != (letter == mark ? kRed : kBlack))
      return Say("reel ", n, " letter window ", r, " has ink ", Utf8(ink.name()));
  }
  return std::nullopt;
}

Finding CheckPins(const TCipherReelView& view, int n) {
  const TCipherReel& reel = view.Reel();
  for (int r = 0; r < TCipherReelView::kRows; ++r) {
    // Pins are looked up by the same ring position as the letters, so a marker belongs to the
    // letter in its row.
    const bool pin = reel.GetLocalBlockPins()[static_cast<std::size_t>(Around(reel.GetIndexActCipher(), r))] != 0;
    // isHidden reports a widget's own hidden state, so the check does not need the window to be on
    // the screen.
    const bool shown = !view.BlockPinShapes()[static_cast<std::size_t>(r)]->isHidden();
    // On the settings face each marker must be hidden, even where a pin is set.
    if (shown != (pin && !view.GetShowSettings())) {
      return Say("reel ", n, " pin marker ", r, (shown ? " shows" : " hides"), " a ", (pin ? "set" : "clear"), " pin");
    }
  }
  return std::nullopt;
}

// The wanted face comes from the expectation and not from the view, so a view that turned by
// mistake is found even if its flag, children and colour agree with one another.
Finding CheckFace(const TCipherReelView& view, int n, bool settings) {
  if (view.GetShowSettings() != settings) return Say("reel ", n, " shows the wrong face");
  bool positionChildren = !view.UpDownButton()->isHidden();
  for (const QLabel* window : view.CipherViews()) positionChildren = positionChildren && !window->isHidden();
  bool boxes = true;
  for (const TReelComboBox* box : view.SettingsBoxes()) boxes = boxes && !box->isHidden();
  if (positionChildren == settings || boxes != settings) return Say("reel ", n, " shows children of both faces");
  if (view.GetColor() != (settings ? kSettingsFace : kPositionFace))
    return Say("reel ", n, " has the wrong background");
  return std::nullopt;
}

Finding CheckBoxes(const TCipherReelView& view, int n, bool shiftsColoured) {
  const TCipherReel& reel = view.Reel();
  // In the order of SettingsBoxes, since both are walked with one index. The side is 1 or 2 and
  // its box counts from 0, so side 2 must show item 1.
  const std::array<int, 5> items{reel.GetIndexReelName(), reel.GetIndexWiringMazeModulName(),
                                 reel.GetWiringMazeModulSide() - 1, reel.GetOuterRimShift(), reel.GetWiringMazeShift()};
  const TCipherReelView::Boxes boxes = view.SettingsBoxes();
  for (std::size_t b = 0; b < boxes.size(); ++b) {
    if (boxes[b]->currentIndex() != items[b]) {
      return Say("reel ", n, " box ", Utf8(boxes[b]->objectName()), " shows item ", boxes[b]->currentIndex(),
                 ", the reel has ", items[b]);
    }
  }
  // Equal shifts give white boxes and different ones red.
  const QColor shifts = reel.GetOuterRimShift() == reel.GetWiringMazeShift() ? kWhite : kRed;
  for (const TReelComboBox* box : {view.CBoxOuterRimShift(), view.CBoxWiringMazeShift()}) {
    // Until a shift has been chosen the two boxes must have no colour of their own; the colour
    // itself is compared only after that.
    if (box->HasBoxColour() != shiftsColoured || (shiftsColoured && box->BoxColour() != shifts)) {
      return Say("reel ", n, " box ", Utf8(box->objectName()), " has the wrong colour");
    }
  }
  return std::nullopt;
}

// The order must match kNames in CheckReelAgainstReplay, or a finding would name the wrong
// setting.
std::array<int, 6> SettingsOf(const TCipherReel& reel) {
  return {reel.GetIndexActCipher(),      reel.GetIndexReelName(), reel.GetIndexWiringMazeModulName(),
          reel.GetWiringMazeModulSide(), reel.GetOuterRimShift(), reel.GetWiringMazeShift()};
}

Finding CheckReelAgainstReplay(const TCipherReel& window, const TCipherReel& replay, int n) {
  static constexpr std::array<const char*, 6> kNames{"position",  "reel type",       "maze type",
                                                     "maze side", "outer rim shift", "maze shift"};
  const std::array<int, 6> shown = SettingsOf(window);
  const std::array<int, 6> expected = SettingsOf(replay);
  for (std::size_t s = 0; s < shown.size(); ++s) {
    if (shown[s] != expected[s])
      return Say("reel ", n, " ", kNames[s], " is ", shown[s], ", the replay's ", expected[s]);
  }
  return std::nullopt;
}

}  // namespace

Finding CheckReelView(const TCipherReelView& view, int n, const Expectation& expected) {
  // The up/down holds the reel's position with its sign turned: position 7 is -7 there.
  if (view.UpDownButton()->Position() != -view.Reel().GetIndexActCipher()) {
    return Say("reel ", n, " up/down at ", view.UpDownButton()->Position(), ", position ",
               view.Reel().GetIndexActCipher());
  }
  if (Finding f = CheckLetters(view, n)) return f;
  if (Finding f = CheckPins(view, n)) return f;
  if (Finding f = CheckFace(view, n, expected.ShowsSettings(n))) return f;
  return CheckBoxes(view, n, expected.ShiftsColoured(n));
}

// Compares the labels with the window's printer only. Whether the printer counted correctly is
// settled in CheckAgainstReplay.
Finding CheckCounters(const TForm1TestAccess& form) {
  if (Utf8(form.lblCount->text()) != form.Printer.GroupCountText() ||
      Utf8(form.lblCount5->text()) != form.Printer.LetterCountText()) {
    return Say("the counters show ", Utf8(form.lblCount->text()), " ", Utf8(form.lblCount5->text()),
               ", the printer holds ", form.Printer.GroupCountText(), " ", form.Printer.LetterCountText());
  }
  return std::nullopt;
}

Finding CheckCaps(const TForm1TestAccess& form, const Expectation& expected) {
  for (const TMySpeedButton* cap : form.KeyboardPanel->Caps()) {
    const int tag = cap->GetTag();
    // Whether a cap should be live is asked for each tag; the enable row appears only in the
    // message.
    if (cap->GetEnablePress() != expected.CapLive(tag)) {
      return Say(Utf8(cap->objectName()), " is ", (cap->GetEnablePress() ? "live" : "dead"), " in enable row ",
                 expected.Model().EnableRow());
    }
    const auto& held = expected.Held();
    // A cap may be down only while the operator holds that very tag and the hold is one that
    // pushes the cap. With nothing held, each cap must be up.
    const bool heldDown = held && held->tag == tag && held->capDown;
    if (cap->isDown() != heldDown)
      return Say(Utf8(cap->objectName()), (cap->isDown() ? " stays down" : " is not down"));
  }
  return std::nullopt;
}

Finding CheckSelectors(const TForm1TestAccess& form, const Expectation& expected) {
  // Listed in the order of the Selector values, because the index is cast to a Selector below. A
  // change to that enum must be followed here.
  const std::array<const TRadioGroup*, kSelectors> groups{form.rgDeCodeMode, form.rgPrintingMode, form.rgGroups5Mode,
                                                          form.rgMode30_10, form.rgSpecialMode};
  for (std::size_t s = 0; s < groups.size(); ++s) {
    const int item = expected.Model().Item(static_cast<Selector>(s));
    if (groups[s]->ItemIndex() != item) {
      return Say(Utf8(groups[s]->objectName()), " shows item ", groups[s]->ItemIndex(), ", chosen was ", item);
    }
  }
  return std::nullopt;
}

Finding CheckAgainstReplay(const TForm1TestAccess& form, const Expectation& expected) {
  const MachineSnapshot window{form.Printer.Tape(), form.Printer.GroupCountText(), form.Printer.LetterCountText(),
                               form.Machine.Positions()};
  const MachineSnapshot replay = expected.Model().Snapshot();
  // The raw code-page bytes are compared; the conversion to UTF-8 serves the message alone.
  if (window.tape != replay.tape) {
    return Say("tape '", Cp1250ToUtf8(window.tape), "' differs from the replay's '", Cp1250ToUtf8(replay.tape), "'");
  }
  if (window.groupCount != replay.groupCount || window.letterCount != replay.letterCount) {
    return Say("counters ", window.groupCount, " ", window.letterCount, " differ from the replay's ", replay.groupCount,
               " ", replay.letterCount);
  }
  // Positions are compared here along with the other settings, reel by reel, so that the finding
  // can name the reel and the setting that went wrong.
  for (int n = 1; n <= kReelCount; ++n) {
    if (Finding f = CheckReelAgainstReplay(form.Machine.Reel(n), expected.Model().Machine().Reel(n), n)) return f;
  }
  return std::nullopt;
}

Finding CheckTapeText(const TForm1TestAccess& form, const Expectation& expected) {
  // Reads what the tape widget shows instead of the printer's bytes, so text that reached only the
  // widget, or never reached it, is found although CheckAgainstReplay passes.
  const std::string shown = Utf8(form.Memo1->Text());
  const std::string replay = Cp1250ToUtf8(expected.Model().Snapshot().tape);
  if (shown != replay) return Say("the tape shows '", shown, "', the replay printed '", replay, "'");
  return std::nullopt;
}

// Stops at the first finding. The widgets are checked before the replay, so when an action both
// spoils the display and the machine's state, the display is what gets reported.
Finding CheckAfterAction(const TForm1TestAccess& form, const Expectation& expected) {
  for (int n = 1; n <= kReelCount; ++n) {
    // Reels are numbered 1 to 10 but the views are stored from 0, so reel 1 is view 0.
    if (Finding f = CheckReelView(*form.CipherReelViews[static_cast<std::size_t>(n - 1)], n, expected)) return f;
  }
  if (Finding f = CheckCounters(form)) return f;
  if (Finding f = CheckCaps(form, expected)) return f;
  if (Finding f = CheckSelectors(form, expected)) return f;
  if (Finding f = CheckAgainstReplay(form, expected)) return f;
  return CheckTapeText(form, expected);
}

}  // namespace t406::monkey
