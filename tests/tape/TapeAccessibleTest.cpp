/*
 * Reads the tape through Qt's accessibility interfaces and checks the answers against the view
 * itself. A fresh tape wrapped at eight columns is opened for each test and data row, and the
 * interface is then looked up for that view, so the tests share one known text and three known
 * lines. The checks run both ways: a selection made in the view must show in the interface, and
 * one made through the interface must show in the view.
 */
#include <QAccessible>
#include <QTest>

#include "TapeAccessible.h"
#include "TapeTestSupport.h"

using namespace t406;
using namespace t406::test;

// What a screen reader reads of the tape.
class TapeAccessibleTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first init(), which expects the lookup to give an interface with text.
  void initTestCase() { InstallTapeAccessibility(); }
  void init();
  void cleanup();

  void describesReadOnlyText();
  void readsTheTape();
  void readsWrappedLines_data();
  void readsWrappedLines();
  void followsAndSetsSelection();
  void mapsCharactersToScreen();

 private:
  QAccessibleTextInterface* Text() { return iface_->textInterface(); }
  TapeFixture fixture_;
  QAccessibleInterface* iface_ = nullptr;
};

// At eight columns the fifteen characters wrap as "ABCDE ", "FGHIJ " and "ŘÄŽ", starting at
// offsets 0, 6 and 12. The offsets in the tests below count on this.
void TapeAccessibleTest::init() {
  QVERIFY(fixture_.Open());
  SetColumns(fixture_.View(), 8);
  fixture_.View().AppendBytes("ABCDE FGHIJ \xD8\xC4\x8E");
  iface_ = QAccessible::queryAccessibleInterface(&fixture_.View());
  QVERIFY(iface_ != nullptr);
  QVERIFY(Text() != nullptr);
}

void TapeAccessibleTest::cleanup() {
  fixture_.Close();
  iface_ = nullptr;
}

void TapeAccessibleTest::describesReadOnlyText() {
  QCOMPARE(iface_->role(), QAccessible::EditableText);
  const QAccessible::State state = iface_->state();
  QVERIFY(state.readOnly);
  QVERIFY(state.multiLine);
  QVERIFY(state.focusable);
  QVERIFY(!iface_->text(QAccessible::Name).isEmpty());
}

void TapeAccessibleTest::readsTheTape() {
  QCOMPARE(iface_->text(QAccessible::Value), QStringLiteral("ABCDE FGHIJ ŘÄŽ"));
  QCOMPARE(Text()->characterCount(), 15);
  QCOMPARE(Text()->text(6, 11), QStringLiteral("FGHIJ"));
  // An end past the tape is cut to its length, so 12 to 99 reads the last three characters.
  QCOMPARE(Text()->text(12, 99), QStringLiteral("ŘÄŽ"));
}

void TapeAccessibleTest::readsWrappedLines_data() {
  QTest::addColumn<int>("offset");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("at");
  QTest::addColumn<QString>("after");
  QTest::newRow("first line") << 2 << QString() << QStringLiteral("ABCDE ") << QStringLiteral("FGHIJ ");
  QTest::newRow("middle line") << 6 << QStringLiteral("ABCDE ") << QStringLiteral("FGHIJ ") << QStringLiteral("ŘÄŽ");
  // Offset 15 is one past the last character and still belongs to the last line, with nothing
  // after it.
  QTest::newRow("end of tape") << 15 << QStringLiteral("FGHIJ ") << QStringLiteral("ŘÄŽ") << QString();
}

void TapeAccessibleTest::readsWrappedLines() {
  QFETCH(int, offset);
  QFETCH(QString, before);
  QFETCH(QString, at);
  QFETCH(QString, after);
  int start = 0;
  int end = 0;
  QCOMPARE(Text()->textBeforeOffset(offset, QAccessible::LineBoundary, &start, &end), before);
  QCOMPARE(Text()->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), at);
  QCOMPARE(Text()->text(start, end), at);
  QCOMPARE(Text()->textAfterOffset(offset, QAccessible::LineBoundary, &start, &end), after);
}

void TapeAccessibleTest::followsAndSetsSelection() {
  QCOMPARE(Text()->selectionCount(), 0);
  fixture_.View().SetSelection(6, 11);
  int start = 0;
  int end = 0;
  QCOMPARE(Text()->selectionCount(), 1);
  Text()->selection(0, &start, &end);
  QCOMPARE(start, 6);
  QCOMPARE(end, 11);

  Text()->setSelection(0, 0, 5);
  QCOMPARE(fixture_.View().SelectedText(), QStringLiteral("ABCDE"));
  Text()->removeSelection(0);
  QVERIFY(!fixture_.View().HasSelection());
  QCOMPARE(fixture_.View().Text(), QStringLiteral("ABCDE FGHIJ ŘÄŽ"));
}

void TapeAccessibleTest::mapsCharactersToScreen() {
  for (const int offset : {0, 4, 7, 13}) {
    const QRect box = Text()->characterRect(offset);
    QVERIFY(!box.isEmpty());
    // The point lies a quarter of the width left of the centre, so it stays in the character's
    // left half, clear of the next offset.
    QCOMPARE(Text()->offsetAtPoint(box.center() - QPoint(box.width() / 4, 0)), offset);
  }
  QVERIFY(Text()->characterRect(6).top() > Text()->characterRect(0).top());
}

QTEST_MAIN(TapeAccessibleTest)
#include "TapeAccessibleTest.moc"
