// Builds Form1 from its layout tables: every control at its place and size, with its
// caption, font and colours, and its control name as object name.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include "CipherReelView.h"
#include "FormLayout.h"
#include "Fonts.h"
#include "KeySheets.h"
#include "KeyboardPanel.h"
#include "MachineStyle.h"
#include "MessageBoxes.h"
#include "SocketLink.h"
#include "TCounterLabel.h"
#include "TFilledShape.h"
#include "TForm1.h"
#include "TRadioGroup.h"
#include "TapeView.h"
#include "WindowAccessible.h"
#include "WindowIcon.h"

namespace t406 {
namespace {

QFont SansPixels(int pixelSize, bool bold = false) { return FaceFontPixels(Face::MsSansSerif, pixelSize, bold); }

template <class Widget>
Widget* Place(Widget* widget, const char* name, const QRect& place) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(place);
  return widget;
}

QPushButton* MakeButton(const layout::CaptionedControl& control, QWidget* parent) {
  return Place(new QPushButton(QString::fromUtf8(control.caption), parent), control.name, control.place);
}

// Made empty, then given its text: a line edit made with a text first shapes it in the
// application's font, only to shape it again in the window's.
QLineEdit* MakeEdit(const layout::CaptionedControl& control, QWidget* parent) {
  auto* edit = Place(new QLineEdit(parent), control.name, control.place);
  edit->setText(QString::fromUtf8(control.caption));
  return edit;
}

TCounterLabel* MakeCounter(const layout::CaptionedControl& control, QWidget* parent) {
  auto* label = Place(new TCounterLabel(QString::fromLatin1(control.caption), parent), control.name, control.place);
  label->setFont(FaceFontPixels(Face::CourierNew, 32, true));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setAutoFillBackground(true);
  QPalette colours = label->palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(colours);
  return label;
}

}  // namespace

void TForm1::CreateControls() {
  InstallWindowAccessibility();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  setWindowIcon(WindowIcon());
  setFont(SansPixels(11));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
  resize(layout::kOuterSize);

  PageControl1.reset(Place(new QTabWidget(this), "PageControl1", layout::kPageControl1));
  TabSheet3 = new QWidget;
  TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  PageControl1->addTab(TabSheet3, QString::fromUtf8(layout::kTabSheet3Caption));
  PageControl1->addTab(TabSheet1, QString::fromUtf8(layout::kTabSheet1Caption));
  PageControl1->setTabVisible(1, false);
  PageControl1->setCurrentIndex(0);
  // The single tab serves nothing as a stop of the Tab key.
  PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);

  CreateMainPage();
  CreateLinkPage();
  KeySheets = new TKeySheets(FSession, CipherReelViews, this);
  ConnectHandlers();
  ConnectLink();
  SetTabOrder();
  // The page's places are the machine's: its controls take Fusion's metrics, not the
  // desktop's, so that the layout's fixed places hold under any desktop style.
  UseMachineStyle(this);
  // The control that holds the focus shows it from the start, not only after a Tab: the
  // arrow keys turn reel 1 at once.
  KeepFocusFrameShown(this);
}

void TForm1::CreateMainPage() {
  for (std::size_t i = 0; i < layout::kReelNumbers.size(); ++i) {
    const layout::CaptionedControl& number = layout::kReelNumbers[i];
    auto* label = Place(new QLabel(QString::fromLatin1(number.caption), TabSheet3), number.name, number.place);
    label->setFont(SansPixels(16, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ReelNumberLabels[i] = label;
  }
  CreateReels();
  CreateSelectors();
  btnInit10A = MakeButton(layout::kBtnInit10A, TabSheet3);
  // The space bar strikes its cap, so Return and Enter press the focused button.
  btnInit10A->setAutoDefault(true);
  Button5 = MakeButton(layout::kButton5, TabSheet3);
  Button5->hide();
  CreateTapeAndCounters();
  CreateKeyboard();
}

void TForm1::CreateKeyboard() {
  KeyboardPanel = new TKeyboardPanel(TabSheet3);
  KeyboardPanel->setObjectName(QStringLiteral("KeyboardPanel"));
}

void TForm1::CreateReels() {
  for (int n = 1; n <= kReelCount; ++n) {
    auto* view = new TCipherReelView(FSession.Reel(n), TabSheet3);
    view->setObjectName(QStringLiteral("CipherReelView%1").arg(n));
    view->SetBevelKind(bkTile);
    view->SetReelNumber(n);
    const QRect place = layout::ReelPlace(n);
    view->SetBounds(place.x(), place.y(), place.width(), place.height());
    CipherReelViews[static_cast<std::size_t>(n - 1)] = view;
  }
  // The stored layout gives every reel series p6K and wiring maze side 1; they are not
  // written here: a new reel has side 1, and FormCreate's start settings give the series,
  // so writing them first would only rebuild every reel once more.
}

void TForm1::CreateSelectors() {
  const std::array<TRadioGroup**, 5> fields{&rgPrintingMode, &rgSpecialMode, &rgDeCodeMode, &rgGroups5Mode,
                                            &rgMode30_10};
  for (std::size_t i = 0; i < layout::kSelectors.size(); ++i) {
    const layout::SelectorControl& selector = layout::kSelectors[i];
    QStringList items;
    for (const char* item : selector.items) {
      if (item != nullptr) items.append(QString::fromLatin1(item));
    }
    auto* group = new TRadioGroup(QString::fromLatin1(selector.caption), items, selector.columns, TabSheet3);
    group->setObjectName(QString::fromLatin1(selector.name));
    group->SetBounds(selector.place);
    group->SetItemIndex(selector.itemIndex);
    *fields[i] = group;
  }
}

void TForm1::CreateTapeAndCounters() {
  Memo1 = Place(new TTapeView(TabSheet3), "Memo1", layout::kMemo1);
  // Created first, the shape lies beneath the letter counter and shows as its red frame.
  Shape1 = Place(new TFilledShape(Qt::red, TabSheet3), "Shape1", layout::kShape1);
  lblCount = MakeCounter(layout::kLblCount, TabSheet3);
  lblCount->setToolTip(QString::fromLatin1(layout::kLblCountHint));
  lblCount5 = MakeCounter(layout::kLblCount5, TabSheet3);
  lblCount->setAccessibleName(QStringLiteral("Group counter"));
  lblCount5->setAccessibleName(QStringLiteral("Letter counter"));
}

void TForm1::CreateLinkPage() {
  edDestAddr = MakeEdit(layout::kEdDestAddr, TabSheet1);
  Button1 = MakeButton(layout::kLinkButtons[0], TabSheet1);
  Button2 = MakeButton(layout::kLinkButtons[1], TabSheet1);
  edChar = MakeEdit(layout::kEdChar, TabSheet1);
  Button4 = MakeButton(layout::kLinkButtons[2], TabSheet1);
  SocketLink = new TSocketLink(this);
  SocketLink->setObjectName(QStringLiteral("SocketLink"));
}

void TForm1::SetTabOrder() {
  setTabOrder(CipherReelViews.back(), Memo1);
  const std::array<QWidget*, 7> chain{Memo1,         btnInit10A,    rgPrintingMode, rgSpecialMode,
                                      rgDeCodeMode, rgGroups5Mode, rgMode30_10};
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace t406
