/*
 * Drives the tape with mouse, menu and key events and checks its selection, its text and the
 * clipboard. Each test starts with the same three wrapped groups and a known clipboard text, so an
 * unwanted edit or copy shows as a difference. Mouse positions are worked out from the view's own
 * character boxes, not from fixed pixels. The data functions supply rows, and the fixture is
 * opened and closed around each row.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "TapeTestSupport.h"

using namespace t406;
using namespace t406::test;

namespace {

// Put on the clipboard before each test; finding it there afterwards shows that nothing was
// copied.
const QString kSentinel = QStringLiteral("clipboard before");

// One pixel inside the character's left edge, so that a press there means the gap before the
// character. A drag from 1 to 4 then takes characters 1, 2 and 3.
QPoint LeftEdgeOf(const TTapeView& view, qsizetype offset) {
  const QRect box = view.CharacterRect(offset);
  return {box.left() + 1, box.center().y()};
}

// Delivers the event before returning, so the caller can check the result at once. The button is
// the one that changed and the held set is what is down afterwards: a move passes no button with
// the left one held, and a release passes the left button with none held.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// Drops the ampersands that mark mnemonics, so the texts compare as the operator reads them.
QStringList ActionTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) texts << QString(action->text()).remove(u'&');
  return texts;
}

}  // namespace

// What the operator can do with the tape: select, copy, and nothing else.
class TapeInteractionTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { fixture_.Close(); }

  void dragSelects_data();
  void dragSelects();
  void dragPastTheTopScrollsUp();
  void doubleClickSelectsGroup();
  void rightButtonKeepsSelection();
  void menuOffersCopyThenSelectAll();
  void menuCopyPutsSelectionOnClipboard();
  void menuSelectAllSelectsWholeTape();
  void contextMenuEventOpensMenu();
  void keysDoNothing_data();
  void keysDoNothing();
  void typingChangesNothing();
  void bindsNoShortcuts();
  void takesFocusByTab();

 private:
  TTapeView& View() { return fixture_.View(); }
  TapeFixture fixture_;
};

// At eight columns each group has its own line, the groups starting at offsets 0, 6 and 12. The
// last character, O, is at 16.
void TapeInteractionTest::init() {
  QVERIFY(fixture_.Open());
  SetColumns(View(), 8);
  View().AppendBytes("ABCDE FGHIJ KLMNO");
  QGuiApplication::clipboard()->setText(kSentinel);
}

void TapeInteractionTest::dragSelects_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<QString>("selected");
  QTest::newRow("within a line") << 1 << 4 << QStringLiteral("BCD");
  QTest::newRow("backwards") << 4 << 1 << QStringLiteral("BCD");
  // Offsets 3 to 7 are D, E, the blank, F and G; the blank that ends the first line counts as a
  // character.
  QTest::newRow("across lines") << 3 << 8 << QStringLiteral("DE FG");
  // The drag ends at the left edge of O, so O stays out.
  QTest::newRow("to the last character") << 12 << 16 << QStringLiteral("KLMN");
}

void TapeInteractionTest::dragSelects() {
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(QString, selected);
  QWidget* area = View().viewport();
  QSignalSpy changes(&View(), &TTapeView::SelectionChanged);
  SendMouse(area, QEvent::MouseButtonPress, LeftEdgeOf(View(), from), Qt::LeftButton, Qt::LeftButton);
  // The stop halfway makes the selection grow in steps, as in a real drag; from 3 to 8 it is at
  // offset 5.
  SendMouse(area, QEvent::MouseMove, LeftEdgeOf(View(), (from + to) / 2), Qt::NoButton, Qt::LeftButton);
  SendMouse(area, QEvent::MouseMove, LeftEdgeOf(View(), to), Qt::NoButton, Qt::LeftButton);
  SendMouse(area, QEvent::MouseButtonRelease, LeftEdgeOf(View(), to), Qt::LeftButton, Qt::NoButton);
  QCOMPARE(View().SelectedText(), selected);
  QVERIFY(!changes.isEmpty());
  QCOMPARE(View().Text(), QStringLiteral("ABCDE FGHIJ KLMNO"));
  QCOMPARE(QGuiApplication::clipboard()->text(), kSentinel);
}

void TapeInteractionTest::dragPastTheTopScrollsUp() {
  // Sixty more groups, one to a line, are more than the tape can show, and the view follows them
  // to the end.
  for (int n = 0; n < 60; ++n) View().AppendBytes(" ABCDE");
  QScrollBar* bar = View().verticalScrollBar();
  const int scrolled = bar->value();
  QVERIFY(scrolled > 0);
  const qsizetype topLineStart = View().Layout().LineStart(scrolled);
  QWidget* area = View().viewport();
  // The press fixes one end of the selection two characters into the top visible line.
  SendMouse(area, QEvent::MouseButtonPress, LeftEdgeOf(View(), topLineStart + 2), Qt::LeftButton, Qt::LeftButton);
  // Five pixels above the viewport, in the same column. This one move must scroll by a single
  // line.
  SendMouse(area, QEvent::MouseMove, QPoint(LeftEdgeOf(View(), topLineStart + 2).x(), -5), Qt::NoButton,
            Qt::LeftButton);
  QCOMPARE(bar->value(), scrolled - 1);
  // The pressed end stays in place while the other moves to the line that has just come into view.
  QCOMPARE(View().SelectionEnd(), topLineStart + 2);
  QCOMPARE(View().Layout().LineOf(View().SelectionStart()), scrolled - 1);
}

void TapeInteractionTest::doubleClickSelectsGroup() {
  // Offset 8 is the H inside the second group. The whole group is selected, without the blank at
  // offset 11.
  QTest::mouseDClick(View().viewport(), Qt::LeftButton, {}, LeftEdgeOf(View(), 8));
  QCOMPARE(View().SelectedText(), QStringLiteral("FGHIJ"));
}

void TapeInteractionTest::rightButtonKeepsSelection() {
  View().SetSelection(6, 11);
  // The click lands on offset 1, outside the selection from 6 to 11, and must neither move nor
  // drop it.
  QTest::mouseClick(View().viewport(), Qt::RightButton, {}, LeftEdgeOf(View(), 1));
  QCOMPARE(View().SelectedText(), QStringLiteral("FGHIJ"));
}

void TapeInteractionTest::menuOffersCopyThenSelectAll() {
  std::unique_ptr<QMenu> menu(View().CreateContextMenu());
  QCOMPARE(ActionTexts(*menu), QStringList({QStringLiteral("Copy"), QStringLiteral("Select All")}));
  // With nothing selected Copy takes the whole tape.
  QVERIFY(menu->actions().at(0)->isEnabled());
  QVERIFY(menu->actions().at(1)->isEnabled());
  menu->actions().at(0)->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), View().Text());
  // Copying the whole tape this way must not leave it selected.
  QVERIFY(!View().HasSelection());

  View().SetSelection(0, 2);
  menu.reset(View().CreateContextMenu());
  QVERIFY(menu->actions().at(0)->isEnabled());

  View().Clear();
  // The menu is made again after each change of the tape, so the checks read one built for the
  // present state. With an empty tape there is nothing to copy or select.
  menu.reset(View().CreateContextMenu());
  QVERIFY(!menu->actions().at(0)->isEnabled());
  QVERIFY(!menu->actions().at(1)->isEnabled());
}

void TapeInteractionTest::menuCopyPutsSelectionOnClipboard() {
  // The ends are given in reverse. Offsets 6 to 11 are selected, and the last of them is the blank
  // after the group.
  View().SetSelection(12, 6);
  std::unique_ptr<QMenu> menu(View().CreateContextMenu());
  menu->actions().at(0)->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("FGHIJ "));
  QCOMPARE(View().SelectedText(), QStringLiteral("FGHIJ "));
}

void TapeInteractionTest::menuSelectAllSelectsWholeTape() {
  std::unique_ptr<QMenu> menu(View().CreateContextMenu());
  menu->actions().at(1)->trigger();
  QCOMPARE(View().SelectedText(), View().Text());
  // Selecting alone leaves the clipboard as it was; only the Copy below changes it.
  QCOMPARE(QGuiApplication::clipboard()->text(), kSentinel);

  menu.reset(View().CreateContextMenu());
  menu->actions().at(0)->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ABCDE FGHIJ KLMNO"));
}

void TapeInteractionTest::contextMenuEventOpensMenu() {
  View().SetSelection(0, 5);
  const QPoint at = LeftEdgeOf(View(), 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, View().viewport()->mapToGlobal(at));
  // Sent to the viewport, where a real right click arrives, so the path from there to the open
  // menu is tested too.
  QApplication::sendEvent(View().viewport(), &event);

  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QCOMPARE(ActionTexts(*menu), QStringList({QStringLiteral("Copy"), QStringLiteral("Select All")}));
  menu->actions().at(0)->trigger();
  // Triggering an action from code doesn't close its menu, so it is closed here; left open, the
  // popup could take the input of later tests.
  menu->close();
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ABCDE"));
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

void TapeInteractionTest::keysDoNothing_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");
  // The control chords carry the control character as their text, 1 for A and 3 for C, so a tape
  // that inserted a key's text would be caught by the text check.
  QTest::newRow("Ctrl+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringLiteral("\x01");
  QTest::newRow("Ctrl+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringLiteral("\x03");
  QTest::newRow("Ctrl+X") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringLiteral("\x18");
  QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringLiteral("\x16");
  QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString();
  QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QString();
  QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QString();
  QTest::newRow("letter") << int(Qt::Key_Q) << Qt::KeyboardModifiers() << QStringLiteral("q");
  QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << QStringLiteral(" ");
  QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << QStringLiteral("\b");
  QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << QString();
  QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << QStringLiteral("\r");
}

void TapeInteractionTest::keysDoNothing() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, text);
  // A selection is set first, so that a key that copies, deletes, replaces or extends it has
  // something to act on.
  View().SetSelection(1, 4);

  // Neither claimed ahead of the window's shortcuts nor taken: the key passes on.
  QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, text);
  QApplication::sendEvent(&View(), &override);
  QVERIFY(!override.isAccepted());
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&View(), &press);
  QVERIFY(!press.isAccepted());
  // The same key once more through Qt Test, as a full press and release.
  QTest::keyClick(&View(), static_cast<Qt::Key>(key), modifiers);

  QCOMPARE(View().Text(), QStringLiteral("ABCDE FGHIJ KLMNO"));
  QCOMPARE(View().SelectedText(), QStringLiteral("BCD"));
  QCOMPARE(QGuiApplication::clipboard()->text(), kSentinel);
}

void TapeInteractionTest::typingChangesNothing() {
  View().setFocus();
  QTest::keyClicks(&View(), QStringLiteral("Hello, tape! 123"));
  QTest::keyClick(&View(), Qt::Key_Backspace);
  QTest::keyClick(&View(), Qt::Key_Return);
  QCOMPARE(View().Text(), QStringLiteral("ABCDE FGHIJ KLMNO"));
}

void TapeInteractionTest::bindsNoShortcuts() {
  // The menu is held until the end, so that actions made along with it are alive during the
  // search.
  std::unique_ptr<QMenu> menu(View().CreateContextMenu());
  for (const QAction* action : View().findChildren<QAction*>()) {
    QVERIFY2(action->shortcuts().isEmpty(), qPrintable(action->text()));
  }
  // Without this the loop above would pass even when it found no action to look at.
  QVERIFY(!View().findChildren<QAction*>().isEmpty());
  QVERIFY(View().actions().isEmpty());
}

void TapeInteractionTest::takesFocusByTab() {
  // Tab needs a second control to come from, so this test builds its own window instead of using
  // the fixture's lone tape. The window owns both children and deletes them.
  QWidget window;
  auto* before = new QPushButton(QStringLiteral("before"), &window);
  auto* tape = new TTapeView(&window);
  tape->setGeometry(0, 40, 300, 100);
  QWidget::setTabOrder(before, tape);
  window.show();
  // Focus is given only in an active window, so the test waits for that before setting it.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), tape);
}

QTEST_MAIN(TapeInteractionTest)
#include "TapeInteractionTest.moc"
