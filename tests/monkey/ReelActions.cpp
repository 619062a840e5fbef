// The operator's actions on the reels: choosing settings from the boxes' lists, turning
// by the up/down, switching faces with right clicks, and the mouse wheel.
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QWindow>

#include "BlockPinShape.h"
#include "CipherReelView.h"
#include "MonkeyActions.h"
#include "ReelComboBox.h"
#include "TForm1.h"
#include "UpDown.h"

namespace t406::monkey {
namespace {

// Indexed by the value of RightClickDelivery, so the order must stay that of the enum.
constexpr std::array<const char*, 3> kDeliveries{"button only", "press, request, release", "request only"};

// A point of the reel's own surface that no child of the face covers.
std::optional<QPoint> BareSpot(const TCipherReelView& reel) {
  // Scans from the bottom right corner and leaves out the outermost pixels on each side. The first
  // free point wins, so the same layout gives the same point and a seed stays repeatable.
  for (int y = reel.height() - 2; y > 0; --y) {
    for (int x = reel.width() - 2; x > 0; --x) {
      bool covered = false;
      for (const QObject* child : reel.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        // Hidden children and those transparent for the mouse let a click through to the reel, so
        // they do not count as cover. Children that are not widgets give a null cast and are
        // skipped.
        covered =
            covered || (widget && !widget->isHidden() && !widget->testAttribute(Qt::WA_TransparentForMouseEvents) &&
                        widget->geometry().contains(x, y));
      }
      if (!covered) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

}  // namespace

// A closed list gives the keyboard back to the window on a real display; offscreen the
// list's window keeps it until the window is activated again.
void MonkeyActions::FocusBackOnWindow() {
  // Lets the focus change of the closing list arrive first; otherwise the test below would judge
  // the state before it.
  QApplication::processEvents();
  if (QGuiApplication::focusWindow() != FForm.windowHandle()) {
    FForm.activateWindow();
    QApplication::processEvents();
  }
  if (QGuiApplication::focusWindow() != FForm.windowHandle()) FFinding = "the window did not get the keyboard back";
}

bool MonkeyActions::ChooseBoxItem() {
  const int n = RandomReel(true);
  // Zero means that no reel suits the action. Nothing is chosen while a key or cap is held either;
  // false tells the caller that nothing was done.
  if (n == 0 || FExpected.Held()) return false;
  const auto setting = static_cast<ReelSetting>(FRandom.Below(kReelSettings));
  TReelComboBox* box = Reel(n)->SettingsBoxes()[static_cast<std::size_t>(setting)];
  const int item = FRandom.Below(box->count());
  box->showPopup();
  QAbstractItemView* list = box->List();
  const QModelIndex index = list->model()->index(item, box->modelColumn(), list->rootIndex());
  // A long list shows only part of its items. Without the scroll, the item's rectangle could lie
  // outside the viewport and the click would miss it.
  list->scrollTo(index);
  FHands.Click(list->viewport(), Qt::LeftButton, list->visualRect(index).center());
  if (QApplication::activePopupWidget() != nullptr) FFinding = "a click on an item left the settings list open";
  FocusBackOnWindow();
  // List items count from 0 but a maze side is 1 or 2, so item 0 is recorded as side 1 and item 1
  // as side 2. The other settings are recorded as the item itself.
  FExpected.Record(ReplayEvent::Setting(n, setting, item + (setting == ReelSetting::MazeModulSide ? 1 : 0)));
  // Choosing either shift colours both shift boxes, and CheckBoxes expects that from here on.
  if (setting == ReelSetting::OuterRimShift || setting == ReelSetting::WiringMazeShift) FExpected.MarkShiftsColoured(n);
  Note("reel " + std::to_string(n) + " " + box->objectName().toStdString() + " item " + std::to_string(item) +
       " chosen from its list");
  return true;
}

bool MonkeyActions::TurnUpDown() {
  const int n = RandomReel(false);
  if (n == 0) return false;
  TUpDown* upDown = Reel(n)->UpDownButton();
  const bool top = FRandom.Chance(50);
  FHands.Click(upDown, Qt::LeftButton, upDown->ArrowRect(top ? btNext : btPrev).center());
  // The position comes from the model, which has not seen this click yet, so the expected result
  // does not depend on what the window did. The top arrow steps back and the bottom one forward,
  // both around the ring: from 0 the top gives 29, from 29 the bottom gives 0. Adding 29 instead
  // of subtracting 1 keeps the remainder from going negative.
  const int position = FExpected.Model().Machine().Reel(n).GetIndexActCipher();
  FExpected.Record(ReplayEvent::Position(n, (position + (top ? 29 : 1)) % 30));
  Note("reel " + std::to_string(n) + (top ? " top" : " bottom") + " arrow");
  return true;
}

bool MonkeyActions::RightClickReel() {
  const int n = 1 + FRandom.Below(kReelCount);
  TCipherReelView* reel = Reel(n);
  std::vector<QWidget*> targets{reel};
  // Only widgets of the face now showing can be hit, so the targets follow the expected face. The
  // reel itself is a target on both.
  if (FExpected.ShowsSettings(n)) {
    for (TReelComboBox* box : reel->SettingsBoxes()) targets.push_back(box);
  } else {
    for (QLabel* window : reel->CipherViews()) targets.push_back(window);
    for (TBlockPinShape* pin : reel->BlockPinShapes()) {
      if (!pin->isHidden()) targets.push_back(pin);
    }
    targets.push_back(reel->UpDownButton());
  }
  QWidget* target = targets[static_cast<std::size_t>(FRandom.Below(static_cast<int>(targets.size())))];
  const bool focusable = target->focusPolicy() != Qt::NoFocus;
  // RequestOnly is the last enumerator and stands for the keyboard's menu key, which needs a
  // widget that can hold the focus. Other targets draw from the first two deliveries.
  const auto delivery = static_cast<RightClickDelivery>(FRandom.Below(focusable ? 3 : 2));
  const std::optional<QPoint> at = target == reel ? BareSpot(*reel) : target->rect().center();
  if (!at) return false;
  FHands.RightClick(target, *at, delivery);
  // One toggle whatever the delivery: with X11 the widget gets a press and a request, yet the face
  // must turn once, not twice and back.
  FExpected.ToggleFace(n);
  Note("right click on reel " + std::to_string(n) + " " + target->objectName().toStdString() + " (" +
       kDeliveries[static_cast<std::size_t>(delivery)] + ")");
  return true;
}

bool MonkeyActions::WheelOverReel() {
  const int n = 1 + FRandom.Below(kReelCount);
  TCipherReelView* reel = Reel(n);
  QWidget* target = FExpected.ShowsSettings(n)
                        ? static_cast<QWidget*>(reel->SettingsBoxes()[static_cast<std::size_t>(FRandom.Below(5))])
                        : static_cast<QWidget*>(reel->CipherViews()[static_cast<std::size_t>(FRandom.Below(7))]);
  const bool up = FRandom.Chance(50);
  // No event is recorded and no expectation changes, so the checks that follow demand that the
  // wheel leaves the reels and their boxes as they were.
  FHands.Wheel(target, target->rect().center(), up);
  Note("wheel " + std::string(up ? "up" : "down") + " over reel " + std::to_string(n) + " " +
       target->objectName().toStdString());
  return true;
}

}  // namespace t406::monkey
