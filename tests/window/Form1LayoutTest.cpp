// Form1's layout: every control at its place and size, its captions, fonts and colours,
// the hidden page, the Tab order, and resizing that moves nothing.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <utility>

#include "Form1Fixture.h"
#include "FormLayout.h"
#include "CipherReelView.h"
#include "TCounterLabel.h"
#include "TFilledShape.h"
#include "TRadioGroup.h"
#include "TapeView.h"

// Builds a real Form1 for each test function and each data row, then reads its widgets back
// through Qt. The place, caption, selector and font tables tag each row with a control's
// objectName, and the test finds the control by that tag, so renaming a control fails its rows at
// the null check. Tests of pixels, visibility or focus first show the window and wait until it is
// exposed or active, because a widget not yet shown reports itself invisible and takes no keys.
// Parts reaches controls directly, and its pointers are valid only between SetUp and TearDown.
class Form1LayoutTest : public QObject, public Form1Fixture {
  Q_OBJECT

 private slots:
  // Qt Test finds this slot by its name and runs it before each row. Under another name it would
  // count as a test of its own, and Form would stay null for the others.
  void init() { SetUp(); }
  // Runs after a failed row too, so a test that returns early at a failed check still gives up its
  // window and the message box sink.
  void cleanup() { TearDown(); }

  // Rectangles are in the parent's coordinates, as geometry() reports them, so every row names the
  // parent as well.
  void place_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    // The right edge is 8 + 777 = 785 and the bottom edge 8 + 681 = 689. These are the smallest
    // client sizes that clientSizeInsideAFrame expects, so a change here affects those rows too.
    QTest::newRow("PageControl1") << "Form1" << QRect(8, 8, 777, 681);
    const char* labels[] = {"Label1", "Label2", "Label4", "Label5", "Label6",
                            "Label7", "Label8", "Label9", "Label10"};
    // The columns are 60 pixels apart, like the reels below them. There is no Label3, so from
    // Label4 on the name runs one ahead of the number shown. Label11 holds two digits and has its
    // own row, with a width of 21 instead of 11.
    const int lefts[] = {32, 92, 152, 212, 272, 332, 392, 452, 512};
    for (int i = 0; i < 9; ++i) QTest::newRow(labels[i]) << "TabSheet3" << QRect(lefts[i], -3, 11, 20);
    QTest::newRow("Label11") << "TabSheet3" << QRect(566, -3, 21, 20);
    const int reelLefts[] = {16, 76, 136, 196, 256, 316, 376, 436, 496, 556};
    for (int n = 1; n <= 10; ++n) {
      const QByteArray name = "CipherReelView" + QByteArray::number(n);
      QTest::newRow(name.constData()) << "TabSheet3" << QRect(reelLefts[n - 1], 16, 54, 170);
    }
    QTest::newRow("rgGroups5Mode") << "TabSheet3" << QRect(16, 192, 137, 33);
    QTest::newRow("rgMode30_10") << "TabSheet3" << QRect(168, 192, 169, 33);
    QTest::newRow("rgSpecialMode") << "TabSheet3" << QRect(360, 192, 201, 33);
    QTest::newRow("btnInit10A") << "TabSheet3" << QRect(588, 193, 166, 33);
    QTest::newRow("rgPrintingMode") << "TabSheet3" << QRect(640, 8, 113, 73);
    QTest::newRow("rgDeCodeMode") << "TabSheet3" << QRect(640, 101, 113, 76);
    QTest::newRow("Button5") << "TabSheet3" << QRect(688, 552, 73, 33);
    QTest::newRow("Memo1") << "TabSheet3" << QRect(16, 240, 737, 177);
    // The shape leaves a margin round lblCount5: 79 - 72 = 7 pixels on the left, 105 - 98 = 7 on
    // the right, 8 above and 7 below. shapeFramesTheLetterCounter samples its colours in that
    // margin, so move its points along with these rows.
    QTest::newRow("Shape1") << "TabSheet3" << QRect(72, 600, 33, 51);
    QTest::newRow("lblCount") << "TabSheet3" << QRect(16, 608, 57, 36);
    QTest::newRow("lblCount5") << "TabSheet3" << QRect(79, 608, 19, 36);
    // The caps' lefts and tops as the layout table gives them, row by row.
    const std::pair<const char*, QPoint> caps[] = {
        {"sbtn_2", {15, 432}},  {"sbtn_W", {80, 432}},  {"sbtn_E", {145, 432}}, {"sbtn_R", {210, 432}},
        {"sbtn_T", {275, 432}}, {"sbtn_Z", {340, 432}}, {"sbtn_U", {405, 432}}, {"sbtn_I", {470, 432}},
        {"sbtn_O", {535, 432}}, {"sbtn_P", {600, 432}}, {"sbtn_Q", {665, 432}}, {"sbtn_7", {47, 488}},
        {"sbtn_S", {112, 488}}, {"sbtn_D", {177, 488}}, {"sbtn_F", {242, 488}}, {"sbtn_G", {307, 488}},
        {"sbtn_H", {372, 488}}, {"sbtn_J", {437, 488}}, {"sbtn_K", {502, 488}}, {"sbtn_L", {567, 488}},
        {"sbtn_5", {632, 488}}, {"sbtn_Y", {80, 544}},  {"sbtn_X", {145, 544}}, {"sbtn_C", {210, 544}},
        {"sbtn_V", {275, 544}}, {"sbtn_B", {340, 544}}, {"sbtn_N", {405, 544}}, {"sbtn_M", {470, 544}},
        {"sbtn_A", {535, 544}}, {"sbtn_8", {600, 544}},
    };
    // The caps are 45 pixels square, 65 apart within a row and 56 apart between rows, which leaves
    // gaps of 20 and 11 pixels.
    for (const auto& [name, corner] : caps) QTest::newRow(name) << "TabSheet3" << QRect(corner, QSize(45, 45));
    QTest::newRow("sbtn_space") << "TabSheet3" << QRect(224, 600, 281, 45);
    QTest::newRow("edDestAddr") << "TabSheet1" << QRect(32, 24, 321, 21);
    QTest::newRow("Button1") << "TabSheet1" << QRect(392, 24, 105, 25);
    QTest::newRow("Button2") << "TabSheet1" << QRect(400, 96, 113, 41);
    QTest::newRow("edChar") << "TabSheet1" << QRect(32, 88, 49, 21);
    QTest::newRow("Button4") << "TabSheet1" << QRect(400, 176, 137, 41);
  }
  // The parent is compared before the rectangle because the same numbers on the other page would
  // otherwise pass. The window is not shown: the places must already hold once the form is
  // constructed.
  void place() {
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    auto* control = Form->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), place);
  }

  // The page's client area is large enough to show every control whole; only the reel
  // numbers start above it, as the layout places them.
  void pageShowsEveryControlWhole() {
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    // The outer size is 799 by 723 only while the window frame takes at most 14 pixels in width
    // and 34 in height. With a thicker frame ClientSizeFor keeps the client at 785 by 689 and the
    // window grows beyond this size.
    QCOMPARE(Form->frameGeometry().size(), QSize(799, 723));
    QVERIFY(Form->rect().contains(Parts->PageControl1->geometry()));
    for (QWidget* page : {Parts->TabSheet3, Parts->TabSheet1}) {
      // Only direct children are taken, since geometry() is relative to the immediate parent and a
      // deeper widget's rectangle could not be compared with the page's.
      for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The reel numbers have their top at -3 and would fail. The match is case-sensitive, so
        // lblCount and lblCount5 are still checked.
        if (control->objectName().startsWith(QLatin1String("Label"))) continue;
        QVERIFY2(page->rect().contains(control->geometry()), qPrintable(control->objectName()));
      }
    }
  }

  void captions_data() {
    QTest::addColumn<QString>("text");
    const char* numbers[][2] = {{"Label1", "1"}, {"Label2", "2"}, {"Label4", "3"},  {"Label5", "4"},
                                {"Label6", "5"}, {"Label7", "6"}, {"Label8", "7"},  {"Label9", "8"},
                                {"Label10", "9"}, {"Label11", "10"}, {"lblCount", "000"}, {"lblCount5", "0"}};
    for (const auto& row : numbers) QTest::newRow(row[0]) << QString::fromLatin1(row[1]);
    QTest::newRow("btnInit10A") << QStringLiteral("Rotor Phase AAAAA AAAAA");
    QTest::newRow("Button5") << QStringLiteral("Button5");
    QTest::newRow("Button1") << QStringLiteral("Spojit");
    QTest::newRow("Button2") << QStringLiteral("Test");
    QTest::newRow("Button4") << QStringLiteral("Button4");
    QTest::newRow("edDestAddr") << QStringLiteral("127.0.0.1");
    QTest::newRow("edChar") << QStringLiteral("2");
  }
  void captions() {
    QFETCH(QString, text);
    QObject* control = Form->findChild<QObject*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    // The casts pick the text getter by widget type. A row for any other kind of widget ends in
    // QFAIL, so a new kind needs its own branch here.
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control)) QCOMPARE(edit->text(), text);
    else QFAIL("no caption");
  }

  // The start column is the item chosen in a fresh form: rgGroups5Mode begins at 1, "ON", and the
  // other four at 0.
  void selectors_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("start");
    QTest::newRow("rgDeCodeMode") << "Ciphering Mode" << QStringList{"Plain text", "Decipher", "Encipher"} << 1 << 0;
    QTest::newRow("rgPrintingMode") << "Printing Mode" << QStringList{"Letters", "Mixed", "Numbers"} << 1 << 0;
    QTest::newRow("rgGroups5Mode") << "5-characters Groups" << QStringList{"OFF", "ON"} << 2 << 1;
    QTest::newRow("rgMode30_10") << "Character Mode" << QStringList{"30 letters", "10 numerals"} << 2 << 0;
    QTest::newRow("rgSpecialMode") << "Special Mode" << QStringList{"RUS  (30 ch)", "LAT  (26 ch)"} << 2 << 0;
  }
  void selectors() {
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    QFETCH(int, columns);
    QFETCH(int, start);
    auto* group = Form->findChild<t406::TRadioGroup*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(group != nullptr);
    QCOMPARE(group->title(), caption);
    QCOMPARE(group->Count(), items.size());
    QCOMPARE(group->Columns(), columns);
    QCOMPARE(group->ItemIndex(), start);
    for (int i = 0; i < items.size(); ++i) {
      QCOMPARE(group->Item(i)->text(), items[i]);
      // Each item shows whole inside the group: no item text is cut.
      const QRect item = group->Item(i)->geometry();
      // The item's rectangle alone does not prove that its text fits, because the round indicator
      // takes part of the width. The style is therefore asked for the contents area beside the
      // indicator, and that width is held against the text's advance.
      QVERIFY(group->rect().contains(item));
      QRadioButton* button = group->Item(i);
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QRect text = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
      QVERIFY2(text.width() >= button->fontMetrics().horizontalAdvance(items[i]), qPrintable(items[i]));
    }
  }

  // A selector's caption lies on the page as its items do: no band of another colour
  // stands behind it, whatever colour the style gives the page.
  void selectorCaptionsLieOnThePage() {
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    // The whole window: a grab of the page alone would not show the pane behind it.
    const QImage window = Form->grab().toImage();
    for (const auto& selector : t406::layout::kSelectors) {
      // For a selector at (16, 192) the reference pixel is (20, 193) on the page, and the probes
      // are (24, 192) and (24, 193). The points index image pixels directly, so they match window
      // coordinates only at a device pixel ratio of 1.
      const QPoint corner = Parts->TabSheet3->mapTo(Form.get(), selector.place.topLeft());
      // Above the frame's top line, left of the caption, and the caption's first column.
      const QColor beside = window.pixelColor(corner + QPoint(4, 1));
      QCOMPARE(window.pixelColor(corner + QPoint(8, 0)), beside);
      QCOMPARE(window.pixelColor(corner + QPoint(8, 1)), beside);
    }
  }

  // Only the page "Kódování/dekódování" has a tab; the link's page is never shown.
  void oneVisibleTab() {
    QTabWidget* pages = Parts->PageControl1;
    // Hiding a tab does not remove its page, so the count stays 2 and the indexes stay fixed.
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->widget(0), Parts->TabSheet3);
    QCOMPARE(pages->widget(1), Parts->TabSheet1);
    QCOMPARE(pages->tabText(0), QStringLiteral("Kódování/dekódování"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Komunikace"));
    QVERIFY(pages->isTabVisible(0));
    QVERIFY(!pages->isTabVisible(1));
    QCOMPARE(pages->currentWidget(), Parts->TabSheet3);
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    // Checked only after the window is exposed, since before that every child reports itself
    // invisible. Button5 sits on the visible page, so it must be hidden in its own right.
    QVERIFY(!Parts->TabSheet1->isVisible());
    QVERIFY(!Parts->Button5->isVisible());
    QVERIFY(Parts->TabSheet3->isVisible());
  }

  // Neither the keyboard nor the wheel brings the link's page up.
  void hiddenPageStaysHidden() {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(Parts->PageControl1, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(Parts->PageControl1, Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(Parts->PageControl1, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    // An angle delta of -120 is one notch downwards, which would step a tab bar to its next tab.
    // sendEvent delivers it at once, so the checks below already see its effect.
    QWheelEvent wheel(QPointF(20, 10), Parts->PageControl1->tabBar()->mapToGlobal(QPointF(20, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Parts->PageControl1->tabBar(), &wheel);
    QCOMPARE(Parts->PageControl1->currentWidget(), Parts->TabSheet3);
    QVERIFY(!Parts->TabSheet1->isVisible());
  }

  void windowIconIsTheDisc() {
    const QImage icon = Form->windowIcon().pixmap(QSize(32, 32)).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    // The corner must be fully transparent and the centre darker than a point 8 pixels to its
    // right.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QVERIFY(qGray(icon.pixel(16, 16)) < qGray(icon.pixel(24, 16)));
  }

  void fonts_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("monospaced");
    QTest::newRow("Form1") << 11 << false << false;
    QTest::newRow("Label1") << 16 << true << false;
    QTest::newRow("Label11") << 16 << true << false;
    QTest::newRow("lblCount") << 32 << true << true;
    QTest::newRow("lblCount5") << 32 << true << true;
    QTest::newRow("btnInit10A") << 11 << false << false;
    QTest::newRow("rgDeCodeMode") << 11 << false << false;
  }
  void fonts() {
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, monospaced);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // findChild searches only descendants, so the form itself has to be picked out by name.
    QWidget* control = name == QLatin1String("Form1") ? Form.get() : Form->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    // QFontInfo describes the font actually in use, not the one requested, so the counter rows
    // also fail where no fixed-pitch font can be found.
    QCOMPARE(QFontInfo(control->font()).fixedPitch(), monospaced);
  }

  void counterLook() {
    for (QLabel* counter : {static_cast<QLabel*>(Parts->lblCount), static_cast<QLabel*>(Parts->lblCount5)}) {
      QCOMPARE(counter->palette().color(QPalette::Window), QColor(Qt::black));
      QCOMPARE(counter->palette().color(QPalette::WindowText), QColor(Qt::white));
      // Without this flag a child widget does not paint its Window colour, and the black set in
      // the palette would not show.
      QVERIFY(counter->autoFillBackground());
      QCOMPARE(counter->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
    }
    QCOMPARE(Parts->lblCount->toolTip(), QStringLiteral("The mouse click will reset the counter."));
    QVERIFY(Parts->lblCount5->toolTip().isEmpty());
  }

  // The red shape lies beneath the letter counter, so that it frames it.
  void shapeFramesTheLetterCounter() {
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    const QImage page = Parts->TabSheet3->grab().toImage();
    // The first two points lie in the red margin, at the upper left and lower right. The third is
    // one pixel inside the counter's corner at (79, 608), where its black background must cover
    // the red.
    QCOMPARE(page.pixelColor(74, 602), QColor(Qt::red));
    QCOMPARE(page.pixelColor(100, 648), QColor(Qt::red));
    QCOMPARE(page.pixelColor(80, 609), QColor(Qt::black));
    // childAt returns the topmost child at a point, which confirms the stacking order apart from
    // the colours.
    QVERIFY(Parts->TabSheet3->childAt(88, 625) == Parts->lblCount5);
  }

  void tabOrder() {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    // The walk starts at the last reel's button, so the first Tab must reach Memo1. The second
    // must leave Memo1 again, which fails if the memo keeps the Tab key for itself.
    Parts->CipherReelViews.back()->UpDownButton()->setFocus(Qt::OtherFocusReason);
    const QList<QWidget*> expected{Parts->Memo1,         Parts->btnInit10A,   Parts->rgPrintingMode,
                                   Parts->rgSpecialMode, Parts->rgDeCodeMode, Parts->rgGroups5Mode,
                                   Parts->rgMode30_10};
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focused = QApplication::focusWidget();
      // A selector passes the focus on to one of its items, so a focused descendant counts as
      // well.
      QVERIFY2(focused == next || next->isAncestorOf(focused),
               qPrintable(next->objectName() + QLatin1String(" expected, got ") +
                          (focused ? focused->objectName() : QStringLiteral("none"))));
    }
  }

  // A selector takes the focus at its chosen item, once per Tab.
  void tabEntersASelectorAtItsChosenItem() {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Choose(Parts->rgPrintingMode, 2);
    // btnInit10A comes just before rgPrintingMode in the Tab order. The choice of item 2 is made
    // first, so that landing there differs from landing on the first item.
    Parts->btnInit10A->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Parts->btnInit10A, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Parts->rgPrintingMode->Item(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(Parts->rgSpecialMode->isAncestorOf(QApplication::focusWidget()));
  }

  // A group without items is built, chooses nothing and takes the Tab focus itself.
  void selectorWithoutItems() {
    t406::TRadioGroup group(QStringLiteral("Empty"), {}, 2, nullptr);
    // Index 0 is already out of range in an empty group, so the choice must stay at -1.
    group.SetItemIndex(0);
    QCOMPARE(group.ItemIndex(), -1);
    QCOMPARE(group.focusProxy(), nullptr);
  }

  void labelsAndShapeTakeNoFocus() {
    for (QLabel* label : Form->findChildren<QLabel*>()) {
      // The search goes through all levels, and the parent test narrows it to labels placed
      // directly on the page, both counters included.
      if (label->parentWidget() == Parts->TabSheet3) QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(Parts->Shape1->focusPolicy(), Qt::NoFocus);
  }

  void resizingMovesNothing_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller") << QSize(400, 300);
    QTest::newRow("larger") << QSize(1200, 1000);
    QTest::newRow("narrow and tall") << QSize(300, 900);
  }
  void resizingMovesNothing() {
    QFETCH(QSize, size);
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    const QMap<QString, QRect> before = Places();
    Form->resize(size);
    QCoreApplication::processEvents();
    // Proves that the resize took effect. If a minimum size held the window back, the places would
    // match without testing anything.
    QCOMPARE(Form->size(), size);
    QCOMPARE(Places(), before);
  }

  // The client is 799 by 723 less the frame's margins, but never under 785 by 689. Margins of 4,
  // 40, 4 and 4 give 799 - 8 = 791 and 723 - 44 = 679, which is raised to 689. Margins of 10 all
  // round give 779, raised to 785, and 703.
  void clientSizeInsideAFrame_data() {
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("client");
    QTest::newRow("no frame") << QMargins() << QSize(799, 723);
    QTest::newRow("thin frame") << QMargins(2, 24, 2, 2) << QSize(795, 697);
    QTest::newRow("frame too tall for the page") << QMargins(4, 40, 4, 4) << QSize(791, 689);
    QTest::newRow("frame too wide for the page") << QMargins(10, 10, 10, 10) << QSize(785, 703);
  }
  void clientSizeInsideAFrame() {
    QFETCH(QMargins, frame);
    QFETCH(QSize, client);
    QCOMPARE(t406::ClientSizeFor(frame), client);
  }

 private:
  /// Every named control's place in window coordinates.
  QMap<QString, QRect> Places() const {
    // The key joins the control's name and its parent's, because insert replaces an entry with the
    // same key and controls sharing a name under different parents would otherwise overwrite each
    // other. Positions are taken relative to the window, so a moved parent shows up in its
    // children too.
    QMap<QString, QRect> places;
    for (QWidget* control : Form->findChildren<QWidget*>()) {
      if (control->objectName().isEmpty()) continue;
      places.insert(control->objectName() + QLatin1Char('@') + control->parentWidget()->objectName(),
                    QRect(control->mapTo(Form.get(), QPoint(0, 0)), control->size()));
    }
    return places;
  }
};

// Supplies main and runs the private slots. As the Q_OBJECT class is declared in this .cpp file,
// its generated moc code has to be included after it.
QTEST_MAIN(Form1LayoutTest)
#include "Form1LayoutTest.moc"
