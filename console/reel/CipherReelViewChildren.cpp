// Construction of a reel's face and of its twenty children.
#include <algorithm>

#include "BlockPinShape.h"
#include "ErrorGuard.h"
#include "CipherReelView.h"
#include "LetterWindow.h"
#include "ReelComboBox.h"
#include "ReelAccessible.h"
#include "ReelLook.h"

namespace t406 {
namespace {

// An open settings list shows at most this many rows and scrolls through the rest.
constexpr int kMostListRows = 10;

QString RowName(const char* field, int row) { return QStringLiteral("%1[%2]").arg(QLatin1String(field)).arg(row); }

}  // namespace

TCipherReelView::TCipherReelView(TCipherReel& reel, QWidget* parent)
    : QWidget(parent), FReel(reel) {
  // Before any child exists: a screen reader that runs asks for a child's interface as
  // soon as the child reports its first change, and keeps the one it got.
  InstallReelAccessibility();
  setMinimumWidth(kMinWidth);
  // The face fills itself whole in its background colour: nothing beneath it repaints.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  for (int r = 0; r < kRows; ++r) FBlockPinShapes[r] = CreateBlockPinShape(r);
  // Created after the markers, the windows lie above them where the two overlap.
  for (int r = 0; r < kRows; ++r) FCipherViews[r] = CreateCipherView(r, r == kRows / 2);
  FUpDownButton = CreateUpDownButton();
  FCBoxReelName = CreateCBoxReelName();
  FCBoxMazeModulName = CreateCBoxMazeModulName();
  FCBoxMazeModulSide = CreateCBoxMazeModulSide();
  FCBoxOuterRimShift = CreateCBoxOuterRimShift();
  FCBoxWiringMazeShift = CreateCBoxWiringMazeShift();
  FBevel = new TTileBevel(this);
  FBevel->hide();
  WatchRightClicks(this);

  FReel.SetObserver(this);
  SetBounds(x(), y(), 60, 250);
  FShowSettings = false;
  UpdateVisibility();
}

TCipherReelView::~TCipherReelView() { FReel.SetObserver(nullptr); }

TBlockPinShape* TCipherReelView::CreateBlockPinShape(int row) {
  auto* marker = new TBlockPinShape(this);
  marker->setObjectName(RowName("BlockPinShapes", row));
  marker->resize(kPinWidth, kPinHeight);
  WatchRightClicks(marker);
  return marker;
}

QLabel* TCipherReelView::CreateCipherView(int row, bool highlighted) {
  auto* window = new TLetterWindow(this);
  window->setObjectName(RowName("CipherViews", row));
  window->setFont(ReelFont(highlighted));
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, highlighted ? kCentreWindowBackground : kWindowBackground);
  palette.setColor(QPalette::WindowText, kLetterColour);
  window->setPalette(palette);
  window->setToolTip(QStringLiteral("Click Right Mouse Button for Rotor Settings"));
  WatchRightClicks(window);
  return window;
}

TUpDown* TCipherReelView::CreateUpDownButton() {
  auto* upDown = new TUpDown(this);
  upDown->setObjectName(QStringLiteral("UpDownButton"));
  upDown->SetRange(-(kContacts - 1), 0);
  upDown->SetPosition(0);
  upDown->SetWrap(true);
  upDown->SetArrowKeys(true);
  connect(upDown, &TUpDown::Click, this,
          [this](TUDBtnType button) { RunOperatorAction([&] { UpDownClick(button); }); });
  WatchRightClicks(upDown);
  return upDown;
}

TReelComboBox* TCipherReelView::CreateLetterBox(const char* name, int items, const char* hint,
                                                void (TCipherReelView::*handler)()) {
  return SetUpSettingsBox(new TReelComboBox(true, {}, items, this), name, ReelFont(), hint, handler);
}

TReelComboBox* TCipherReelView::SetUpSettingsBox(TReelComboBox* box, const char* name, const QFont& font,
                                                 const char* hint, void (TCipherReelView::*handler)()) {
  box->setObjectName(QLatin1String(name));
  box->setFont(font);
  box->setMaxVisibleItems(std::min(box->count(), kMostListRows));
  box->setToolTip(QLatin1String(hint));
  // Only the operator's choice raises the handler; a selection by program does not.
  connect(box, &QComboBox::activated, this, [this, handler] { RunOperatorAction([&] { (this->*handler)(); }); });
  WatchRightClicks(box);
  return box;
}

TReelComboBox* TCipherReelView::CreateCBoxReelName() {
  return CreateLetterBox("CBoxReelName", 10, "Rotor Type (A,...,K)", &TCipherReelView::OnChangeReel);
}

TReelComboBox* TCipherReelView::CreateCBoxMazeModulName() {
  return CreateLetterBox("CBoxMazeModulName", 10, "Wiring Maze Type (A,...,K)", &TCipherReelView::OnChangeMazeModul);
}

TReelComboBox* TCipherReelView::CreateCBoxMazeModulSide() {
  auto* box = new TReelComboBox(false, {QStringLiteral("1"), QStringLiteral("2")}, 2, this);
  return SetUpSettingsBox(box, "CBoxMazeModulSide", ReelFont(true), "Wiring Maze Side (1,2)",
                          &TCipherReelView::OnChangeMazeModulSide);
}

TReelComboBox* TCipherReelView::CreateCBoxOuterRimShift() {
  return CreateLetterBox("CBoxOuterRimShift", kContacts, "Outer Rim Shift (A,...)",
                         &TCipherReelView::OnChangeOuterRimShift);
}

TReelComboBox* TCipherReelView::CreateCBoxWiringMazeShift() {
  return CreateLetterBox("CBoxWiringMazeShift", kContacts, "Wiring Maze Shift (A,...)",
                         &TCipherReelView::OnChangeWiringMazeShift);
}

void TCipherReelView::WatchRightClicks(QWidget* child) { child->installEventFilter(this); }

}  // namespace t406
