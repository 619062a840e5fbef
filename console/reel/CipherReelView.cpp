/*
 * Keeps a reel and its on-screen face in step in both directions. Operator events run through
 * RunOperatorAction, store a value in the reel and then refresh letters and pins; changes made in
 * the reel arrive through Mirror, UpdateReelCiphers and UpdateBlockPins. FShowSettings selects the
 * visible view, and a right click, caught by the event filter before the child sees it, flips it
 * through ToggleView. AdjustSize places the children for both views, whichever is shown.
 */
#include "CipherReelView.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "Announce.h"
#include "BlockPinShape.h"
#include "ErrorGuard.h"
#include "CodePage.h"
#include "ReelComboBox.h"
#include "ReelLook.h"

namespace t406 {
namespace {

// The letter windows and pin markers show the offsets +3 (top) to -3 (bottom).
constexpr int OffsetOfRow(int row) { return TCipherReelView::kRows / 2 - row; }

// Wraps around the reel's 30 contacts. Adding kContacts first keeps the sum from going negative,
// where % would give a negative index: position 0 with offset -3 gives 27, position 28 with offset
// 3 gives 1.
int AroundPosition(int position, int offset) { return (offset + position + kContacts) % kContacts; }

}  // namespace

// The order matters: AdjustSize stacks the boxes in it and SetReelNumber pairs it with its list of
// names.
TCipherReelView::Boxes TCipherReelView::SettingsBoxes() const {
  return {FCBoxReelName, FCBoxMazeModulName, FCBoxMazeModulSide, FCBoxOuterRimShift, FCBoxWiringMazeShift};
}

QColor TCipherReelView::GetColor() const {
  return FShowSettings ? kReelSettingsBackground : kReelPositionBackground;
}

void TCipherReelView::SetBevelKind(TBevelKind kind) {
  FBevelKind = kind;
  FBevel->setVisible(kind == bkTile);
  // The frame must lie above the children, because the layout lets it overlap them.
  FBevel->raise();
  int w = width();
  int h = height();
  // The size stays the same, but ClientOrigin has changed with the kind, so the children have to
  // be placed again.
  AdjustSize(w, h);
}

// Selecting an item by program does not emit QComboBox::activated, so a value mirrored into a
// settings box does not come back as an operator's choice.
void TCipherReelView::Mirror(ReelControl control, int value) {
  switch (control) {
    case ReelControl::UpDown:
      FUpDownButton->SetPosition(value);
      return;
    case ReelControl::ReelName:
      FCBoxReelName->setCurrentIndex(value);
      return;
    case ReelControl::MazeModulName:
      FCBoxMazeModulName->setCurrentIndex(value);
      return;
    case ReelControl::MazeModulSide:
      FCBoxMazeModulSide->setCurrentIndex(value);
      return;
    case ReelControl::OuterRimShift:
      FCBoxOuterRimShift->setCurrentIndex(value);
      return;
    case ReelControl::WiringMazeShift:
      FCBoxWiringMazeShift->setCurrentIndex(value);
      return;
  }
}

void TCipherReelView::UpdateReelCiphers() {
  const QString mark = CipherLetter(FReel.GetIndexReelName());
  for (int r = 0; r < kRows; ++r) UpdateCipher(FCipherViews[r], OffsetOfRow(r), mark);
  // The announcement takes its position from the up/down, not from the reel, so the up/down must
  // already show the new value when this runs.
  AnnouncePosition();
}

// A screen reader hears the reel step, turn or be set; a change of its settings that
// leaves the position alone says nothing.
void TCipherReelView::AnnouncePosition() {
  const int position = ShownPosition();
  if (position == FAnnouncedPosition) return;
  // The field starts at 0, so a face that still stands at position 0 announces nothing.
  FAnnouncedPosition = position;
  QAccessibleValueChangeEvent changed(FUpDownButton, position);
  Announce(changed);
  // The position's name carries its letter.
  QAccessibleEvent renamed(FUpDownButton, QAccessible::NameChanged);
  Announce(renamed);
}

void TCipherReelView::SetReelNumber(int number) {
  const QString reel = QStringLiteral("Reel %1").arg(number);
  setAccessibleName(reel);
  FUpDownButton->setAccessibleName(reel + QStringLiteral(" position"));
  // These names follow the order of SettingsBoxes; reordering one without the other would mislabel
  // the boxes.
  const std::array<const char*, 5> settings{"type", "maze type", "maze side", "rim shift", "maze shift"};
  const Boxes boxes = SettingsBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    boxes[i]->setAccessibleName(reel + QLatin1Char(' ') + QLatin1String(settings[i]));
  }
}

// The up/down runs from -29 to 0, the negated position: a control value of -3 means position 3.
// UpDownClick negates in the same way.
int TCipherReelView::ShownPosition() const { return -FUpDownButton->Position(); }

QString TCipherReelView::PositionText() const {
  const int position = ShownPosition();
  return QStringLiteral("%1, %2").arg(CipherLetter(position)).arg(position);
}

// Works from the reel's data rather than from the widgets, so a set pin is reported even while the
// settings view hides its marker. A row outside the seven gives an empty text.
QString TCipherReelView::LetterDescription(int row) const {
  if (row < 0 || row >= kRows) return {};
  const int letter = AroundPosition(FReel.GetIndexActCipher(), OffsetOfRow(row));
  QStringList marks;
  if (row == kRows / 2) marks << QStringLiteral("current position");
  if (letter == FReel.GetIndexReelName()) marks << QStringLiteral("type letter");
  if (FReel.GetLocalBlockPins()[letter] != 0) marks << QStringLiteral("pin");
  return marks.join(QStringLiteral(", "));
}

void TCipherReelView::TurnTo(int position) {
  if (position < 0 || position >= kContacts) return;
  FReel.SetIndexActCipher(position);
}

// The type letter is recognised by comparing texts, so `mark` has to come from CipherLetter just
// as the window's letter does.
void TCipherReelView::UpdateCipher(QLabel* window, int offset, const QString& mark) {
  const QString letter = CipherLetter(AroundPosition(FReel.GetIndexActCipher(), offset));
  window->setText(letter);
  const QColor ink = letter == mark ? kTypeLetterColour : kLetterColour;
  // Setting a palette triggers a change event and a repaint, so it is done only when the ink
  // really differs.
  if (window->palette().color(QPalette::WindowText) != ink) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::WindowText, ink);
    window->setPalette(palette);
  }
}

void TCipherReelView::UpdateBlockPins() {
  for (int r = 0; r < kRows; ++r) UpdateBlockPin(FBlockPinShapes[r], OffsetOfRow(r));
}

void TCipherReelView::UpdateBlockPin(TBlockPinShape* marker, int offset) {
  const auto& pins = FReel.GetLocalBlockPins();
  // The pins are indexed like the letters, so a marker and the window beside it use the same
  // wrapped index.
  marker->setVisible(!FShowSettings && pins[AroundPosition(FReel.GetIndexActCipher(), offset)] != 0);
}

void TCipherReelView::UpdateVisibility() {
  const QWidget* focus = QApplication::focusWidget();
  // Read before anything is shown or hidden, since hiding a focused child moves the focus.
  const bool focusInside = focus != nullptr && isAncestorOf(focus);
  // The view now shown comes first, so that a focus inside the reel can move to it
  // before the other view hides; hidden first, the focus would leave for the next reel.
  const auto showPositionView = [this](bool shown) {
    for (QLabel* window : FCipherViews) window->setVisible(shown);
    FUpDownButton->setVisible(shown);
  };
  const auto showSettingsView = [this](bool shown) {
    for (TReelComboBox* box : SettingsBoxes()) box->setVisible(shown);
  };
  if (FShowSettings) showSettingsView(true); else showPositionView(true);
  if (focusInside) {
    QWidget* first = FShowSettings ? static_cast<QWidget*>(FCBoxReelName) : FUpDownButton;
    first->setFocus(Qt::OtherFocusReason);
  }
  if (FShowSettings) showPositionView(false); else showSettingsView(false);
  // The background colour depends on the view too, so the surface itself needs repainting.
  update();
  // The markers are in neither helper above: UpdateBlockPin hides them in the settings view and
  // shows those of set pins in the position view.
  UpdateBlockPins();
}

QPoint TCipherReelView::ClientOrigin() const {
  return FBevelKind == bkTile ? QPoint(TTileBevel::kWidth, TTileBevel::kWidth) : QPoint(0, 0);
}

// Both parameters are in and out, though only the width can change; callers must apply the raised
// value themselves. The children of the hidden view are placed as well, so switching views needs
// no new layout.
void TCipherReelView::AdjustSize(int& width, int& height) {
  width = std::max(width, kMinWidth);
  const QPoint origin = ClientOrigin();
  int y = 0;
  for (TReelComboBox* box : SettingsBoxes()) {
    box->move(origin + QPoint(0, y));
    y += box->height() + kBoxGap;
  }
  // Integer division leaves the remainder empty at the bottom: a height of 250 gives seven rows of
  // 35, 245 in all, with 5 pixels over.
  const int row = height / kRows;
  for (int r = 0; r < kRows; ++r) {
    FCipherViews[r]->setGeometry(QRect(origin + QPoint(0, r * row), QSize(kCipherViewWidth, row)));
    const QPoint pin(kPinLeft, r * row + (row - kPinHeight) / 2);
    FBlockPinShapes[r]->setGeometry(QRect(origin + pin, QSize(kPinWidth, kPinHeight)));
  }
  // A height smaller than the margin would otherwise give the up/down a negative size.
  const QSize upDown(width - (kUpDownLeft + reelface::kUpDownMargin), std::max(0, height - reelface::kUpDownMargin));
  FUpDownButton->setGeometry(QRect(origin + QPoint(kUpDownLeft, 0), upDown));
  FBevel->setGeometry(0, 0, width, height);
}

void TCipherReelView::SetBounds(int left, int top, int width, int height) {
  AdjustSize(width, height);
  setGeometry(left, top, width, height);
}

void TCipherReelView::UpDownClick(TUDBtnType) {
  // Stored first, because the letters and pins refreshed below read the position back from the
  // reel.
  FReel.StoreIndexActCipher(-FUpDownButton->Position());
  UpdateReelCiphers();
  UpdateBlockPins();
}

void TCipherReelView::OnChangeReel() { TakeChoice(FCBoxReelName, &TCipherReel::StoreIndexReelName, {.pins = true}); }

void TCipherReelView::OnChangeMazeModul() {
  TakeChoice(FCBoxMazeModulName, &TCipherReel::StoreIndexWiringMazeModulName, {});
}

void TCipherReelView::OnChangeMazeModulSide() {
  // Item 0 stands for side 1 and item 1 for side 2, hence the first value of 1.
  TakeChoice(FCBoxMazeModulSide, &TCipherReel::StoreWiringMazeModulSide, {.firstValue = 1});
}

void TCipherReelView::OnChangeOuterRimShift() {
  TakeChoice(FCBoxOuterRimShift, &TCipherReel::StoreOuterRimShift, {.shiftColours = true, .pins = true});
}

void TCipherReelView::OnChangeWiringMazeShift() {
  TakeChoice(FCBoxWiringMazeShift, &TCipherReel::StoreWiringMazeShift, {.shiftColours = true, .pins = true});
}

// The steps depend on their order: the colours compare the shifts just stored, and the reel's
// arrays are rebuilt before the face is refreshed from the reel.
void TCipherReelView::TakeChoice(TReelComboBox* box, void (TCipherReel::*store)(int), BoxChoice choice) {
  (FReel.*store)(box->currentIndex() + choice.firstValue);
  if (choice.shiftColours) RecolourShiftBoxes(box);
  FReel.FillLocalArrays();
  UpdateReelCiphers();
  if (choice.pins) UpdateBlockPins();
}

// Compares the reel's six values before and after the handler, so ChangedByOperator reports a real
// change. Choosing the item already selected still emits activated, but leaves the values equal
// and sends no signal.
void TCipherReelView::RunOperatorAction(const std::function<void()>& handler) {
  const auto state = [this] {
    return std::array{FReel.GetIndexActCipher(),      FReel.GetIndexReelName(),   FReel.GetIndexWiringMazeModulName(),
                      FReel.GetWiringMazeModulSide(), FReel.GetOuterRimShift(), FReel.GetWiringMazeShift()};
  };
  const auto before = state();
  RunGuarded(this, handler);
  if (state() != before) emit ChangedByOperator();
}

// Both boxes take one colour, since equality concerns the pair; `changed` only decides which is
// coloured first.
void TCipherReelView::RecolourShiftBoxes(TReelComboBox* changed) {
  const bool equal = FReel.GetOuterRimShift() == FReel.GetWiringMazeShift();
  const QColor colour = equal ? kEqualShiftsColour : kUnequalShiftsColour;
  changed->SetBoxColour(colour);
  (changed == FCBoxOuterRimShift ? FCBoxWiringMazeShift : FCBoxOuterRimShift)->SetBoxColour(colour);
}

void TCipherReelView::ShowShiftColours() { RecolourShiftBoxes(FCBoxOuterRimShift); }

void TCipherReelView::LabelOnMouseUp(Qt::MouseButton button) {
  if (button == Qt::RightButton) ToggleView();
}

void TCipherReelView::CBoxContextPopup() { ToggleView(); }

void TCipherReelView::ToggleView() {
  // Flipped first, because UpdateVisibility and GetColor read the flag to learn which view to
  // show.
  FShowSettings = !FShowSettings;
  UpdateVisibility();
}

// Installed on the children and on the view itself, so a right click on the bare surface takes the
// same path. Returning true keeps the event from its target.
bool TCipherReelView::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      return FilterMouseButton(event);
    case QEvent::ContextMenu:
      return FilterContextMenu(event);
    default:
      return QWidget::eventFilter(watched, event);
  }
}

bool TCipherReelView::FilterMouseButton(QEvent* event) {
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // Other buttons pass through, so left clicks still work the arrows and open the boxes.
  if (mouse->button() != Qt::RightButton) return false;
  // A double-click event is swallowed below but not passed to the gate as a press.
  if (event->type() == QEvent::MouseButtonPress) FRightClick.Press();
  if (event->type() == QEvent::MouseButtonRelease && FRightClick.Release()) {
    RunGuarded(this, [&] { LabelOnMouseUp(mouse->button()); });
  }
  // The right button belongs to the reel: no child acts on it, nor does the window.
  event->accept();
  return true;
}

bool TCipherReelView::FilterContextMenu(QEvent* event) {
  // One right click can bring both a button release and a context-menu event. The gate is asked in
  // both places, because switching twice would return to the view the operator started from.
  if (FRightClick.ContextMenu()) RunGuarded(this, [this] { CBoxContextPopup(); });
  event->accept();
  return true;
}

void TCipherReelView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), GetColor());
}

void TCipherReelView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  int w = width();
  int h = height();
  AdjustSize(w, h);
  // Resizing here leads to another resizeEvent, but the width then meets the minimum and the
  // height is untouched, so it ends after that pass.
  if (w != width() || h != height()) resize(w, h);
}

void TCipherReelView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      // The reel keeps the arrow keys: they never move the focus out of it.
      event->accept();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

// An accepted wheel event does not travel on to the parent, so turning the wheel over the reel
// scrolls nothing behind it.
void TCipherReelView::wheelEvent(QWheelEvent* event) { event->accept(); }

}  // namespace t406
