/*
 * Draws the operator's random actions by weight and reads back what a key did to the focused
 * control. Act tries entries of the Actions table until one reports that it was done, then returns
 * the note in FNote; a finding waits in FFinding until TakeFinding collects it. The Follow methods
 * start from the window instead: they compare a control's state with the model and record an event
 * only where the two differ.
 */
#include "MonkeyActions.h"

#include <QRadioButton>
#include <algorithm>
#include <numeric>

#include "CipherReelView.h"
#include "MessageBoxes.h"
#include "ReelComboBox.h"
#include "TForm1.h"
#include "TRadioGroup.h"
#include "UpDown.h"

namespace t406::monkey {

MonkeyActions::MonkeyActions(TForm1& form, Expectation& expected, MonkeyRandom& random)
    : FForm(form), FParts(form), FExpected(expected), FRandom(random), FHands(&form) {
  FPreviousAnswerer = SetMessageBoxAnswerer([this](const MessageBoxRequest& box) { return Answer(box); });
}

// The installed answerer captures this object, so it must be replaced before the object goes.
MonkeyActions::~MonkeyActions() { SetMessageBoxAnswerer(FPreviousAnswerer); }

// How often each action comes: striking keys most, resetting the tape seldom, so that
// the tape grows long between resets.
const std::array<MonkeyActions::Weighted, 22>& MonkeyActions::Actions() {
  static const std::array<Weighted, 22> kActions{{
      {220, &MonkeyActions::ClickCap},
      {30, &MonkeyActions::ClickCapReleaseOutside},
      {25, &MonkeyActions::OtherButtonOnCap},
      {15, &MonkeyActions::ClickPage},
      {180, &MonkeyActions::TapMappedKey},
      {60, &MonkeyActions::TapUnmappedKey},
      {25, &MonkeyActions::HoldKey},
      {40, &MonkeyActions::RepeatHeldKey},
      {30, &MonkeyActions::ReleaseHeldKey},
      {80, &MonkeyActions::ChooseSelectorItem},
      {50, &MonkeyActions::ChooseBoxItem},
      {50, &MonkeyActions::TurnUpDown},
      {60, &MonkeyActions::RightClickReel},
      {15, &MonkeyActions::WheelOverReel},
      {3, &MonkeyActions::RotorPhase},
      {12, &MonkeyActions::ClickCounter},
      {30, &MonkeyActions::MoveFocus},
      {12, &MonkeyActions::SocketRead},
      {20, &MonkeyActions::TypeClipboard},
      {25, &MonkeyActions::Undo},
      {4, &MonkeyActions::ClearTape},
      {4, &MonkeyActions::ResetAndUndo},
  }};
  return kActions;
}

std::string MonkeyActions::Act() {
  // The weights add up to 990, so ClickCap comes in 220 of 990 draws. The sum is taken from the
  // table, so a weight can change without touching this line.
  static const int total =
      std::accumulate(Actions().begin(), Actions().end(), 0, [](int sum, const Weighted& w) { return sum + w.weight; });
  for (;;) {
    // Walks the table, taking off each weight passed: a pick of 225 is not below 220, becomes 5,
    // and falls to ClickCapReleaseOutside. An action that returns false ends the walk and a new
    // pick is drawn.
    int pick = FRandom.Below(total);
    for (const Weighted& candidate : Actions()) {
      if (pick < candidate.weight) {
        if ((this->*candidate.action)()) return FNote;
        break;
      }
      pick -= candidate.weight;
    }
  }
}

// Empties FFinding as it hands it over, so a finding is reported once.
Finding MonkeyActions::TakeFinding() { return std::exchange(FFinding, std::nullopt); }

TCipherReelView* MonkeyActions::Reel(int n) const { return FParts.CipherReelViews[static_cast<std::size_t>(n - 1)]; }

int MonkeyActions::ReelOf(const QWidget* widget) const {
  for (int n = 1; n <= kReelCount; ++n) {
    if (widget != nullptr && widget->parentWidget() == Reel(n)) return n;
  }
  return 0;
}

// Collects the reels that show the wanted face at the front of the array and picks one with equal
// chance; 0 means that no reel shows it.
int MonkeyActions::RandomReel(bool settingsFace) {
  std::array<int, kReelCount> reels{};
  int count = 0;
  for (int n = 1; n <= kReelCount; ++n) {
    if (FExpected.ShowsSettings(n) == settingsFace) reels[static_cast<std::size_t>(count++)] = n;
  }
  return count == 0 ? 0 : reels[static_cast<std::size_t>(FRandom.Below(count))];
}

void MonkeyActions::FollowFocusedControl(QWidget* focused) {
  // A null focus is harmless here: qobject_cast gives null and ReelOf gives 0.
  if (auto* item = qobject_cast<QRadioButton*>(focused)) return FollowRadioGroup(item);
  const int n = ReelOf(focused);
  if (n == 0) return;
  if (auto* upDown = qobject_cast<TUpDown*>(focused)) return FollowUpDown(n, *upDown);
  if (auto* box = qobject_cast<TReelComboBox*>(focused)) FollowBox(n, *box);
}

void MonkeyActions::FollowRadioGroup(const QRadioButton* item) {
  // Same order as Selector, because the index is cast to it below.
  const std::array<const TRadioGroup*, kSelectors> groups{FParts.rgDeCodeMode, FParts.rgPrintingMode, FParts.rgGroups5Mode,
                                                          FParts.rgMode30_10, FParts.rgSpecialMode};
  for (std::size_t s = 0; s < groups.size(); ++s) {
    const auto selector = static_cast<Selector>(s);
    if (groups[s] == item->parentWidget() && groups[s]->ItemIndex() != FExpected.Model().Item(selector)) {
      FExpected.Record(ReplayEvent::Choose(selector, groups[s]->ItemIndex()));
    }
  }
}

void MonkeyActions::FollowUpDown(int n, const TUpDown& upDown) {
  // The up/down holds the reel's index with the sign turned: position -3 stands for index 3.
  if (-upDown.Position() != FExpected.Model().Machine().Reel(n).GetIndexActCipher()) {
    FExpected.Record(ReplayEvent::Position(n, -upDown.Position()));
  }
}

void MonkeyActions::FollowBox(int n, const TReelComboBox& box) {
  const TCipherReelView::Boxes boxes = Reel(n)->SettingsBoxes();
  const auto found = std::find(boxes.begin(), boxes.end(), &box);
  if (found == boxes.end()) return;
  const auto setting = static_cast<ReelSetting>(found - boxes.begin());
  // The model counts MazeModulSide from 1 while the box counts from 0, so its first entry means 1;
  // the other settings use the box index as it is.
  const int value = box.currentIndex() + (setting == ReelSetting::MazeModulSide ? 1 : 0);
  if (value == FExpected.Model().Setting(n, setting)) return;
  FExpected.Record(ReplayEvent::Setting(n, setting, value));
  if (setting == ReelSetting::OuterRimShift || setting == ReelSetting::WiringMazeShift) FExpected.MarkShiftsColoured(n);
}

}  // namespace t406::monkey
