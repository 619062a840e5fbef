/*
 * Feeds bytes to the tape and checks the decoded text, the wrapped lines, the scroll position and
 * the drawn pixels. Lines are compared as one string with a bar between them, or by their start
 * offsets. The tape keeps its lines up to date while characters are added or cut, so several tests
 * compare them with a layout made afresh for the same text and width. Each test and data row gets
 * a new view.
 */
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "TapeTestSupport.h"

using namespace t406;
using namespace t406::test;

// What the tape shows: decoding, wrapping, clearing and scrolling.
class TapeViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(fixture_.Open()); }
  void cleanup() { fixture_.Close(); }

  void showsCodePageCharacters_data();
  void showsCodePageCharacters();
  void appendsAcrossCalls();
  void wraps_data();
  void wraps();
  void rewrapsOnResize();
  void keptLinesMatchAFreshLayout();
  void clearEmptiesTape();
  void cutPullsWrappedGroupBack_data();
  void cutPullsWrappedGroupBack();
  void everyCutMatchesAFreshLayout();
  void cutKeepsSelectionOnTheTape();
  void scrollsToTheEndOnAppend();
  void drawsDistinctLetters();
  void clearedTapeDrawsNothing();

 private:
  // Takes the viewport alone, so a change in the scroll bar can't make two pictures differ.
  QImage Shot() { return fixture_.View().viewport()->grab().toImage(); }
  TapeFixture fixture_;
};

void TapeViewTest::showsCodePageCharacters_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("shown");
  QTest::newRow("letters") << QByteArray("FADULT 5PBRK") << QStringLiteral("FADULT 5PBRK");
  // These bytes read as Windows-1250; as Latin-1, 0xD8 would come out as Ø and not as Ř.
  QTest::newRow("carons") << QByteArray("\xD8\xC8\xCC\x8E\x8A") << QStringLiteral("ŘČĚŽŠ");
  QTest::newRow("diaereses") << QByteArray("\xC4\xD6\xDC") << QStringLiteral("ÄÖÜ");
  QTest::newRow("figures") << QByteArray("\x36\x34\x3D\x39\x22\x33\x2B\x3A\x2C\x2F\x2E\x25\x2D\x2A")
                           << QStringLiteral("64=9\"3+:,/.%-*");
  QTest::newRow("mixed group") << QByteArray("\x2B\xC4\x2B\xC4\x2C\x20\x37\xD8\x35\x37\x8E\x20")
                               << QStringLiteral("+Ä+Ä, 7Ř57Ž ");
}

void TapeViewTest::showsCodePageCharacters() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, shown);
  fixture_.View().AppendBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  QCOMPARE(fixture_.View().Text(), shown);
  // Each row is short enough for one line at the fixture's width, so no bar appears in the joined
  // lines.
  QCOMPARE(Lines(fixture_.View()), shown);
}

void TapeViewTest::appendsAcrossCalls() {
  TTapeView& view = fixture_.View();
  // The empty string adds nothing, and a call may mix an accented letter with a blank.
  for (const char* bytes : {"J", "NKZX", "", " ", "\xD8", "\xC4\x20"}) view.AppendBytes(bytes);
  QCOMPARE(view.Text(), QStringLiteral("JNKZX ŘÄ "));
}

void TapeViewTest::wraps_data() {
  QTest::addColumn<int>("columns");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("lines");
  // The two groups and the blank between them fill the eleven columns. The blank after them is the
  // twelfth character and hangs past the edge instead of starting the next line.
  QTest::newRow("two groups fit") << 11 << QByteArray("ABCDE FGHIJ KLMNO") << QStringLiteral("ABCDE FGHIJ |KLMNO");
  QTest::newRow("one group a line") << 8 << QByteArray("ABCDE FGHIJ KLMNO") << QStringLiteral("ABCDE |FGHIJ |KLMNO");
  QTest::newRow("exact fit") << 5 << QByteArray("ABCDE FGHIJ") << QStringLiteral("ABCDE |FGHIJ");
  QTest::newRow("blanks hang") << 5 << QByteArray("ABCDE   FG") << QStringLiteral("ABCDE   |FG");
  // A run longer than a line has no blank to break at, so its twenty letters are cut into 8, 8 and
  // 4.
  QTest::newRow("long run breaks at edge") << 8 << QByteArray("ABCDEFGHIJKLMNOPQRST")
                                           << QStringLiteral("ABCDEFGH|IJKLMNOP|QRST");
  QTest::newRow("run after blank too long") << 8 << QByteArray("AB CDEFGHIJKLMN") << QStringLiteral("AB |CDEFGHIJ|KLMN");
  // Seven letters don't fit after the blank, so they move to a new line first and are only then
  // broken at five.
  QTest::newRow("leading blank") << 5 << QByteArray(" ABCDEFG") << QStringLiteral(" |ABCDE|FG");
  QTest::newRow("accented letters") << 6 << QByteArray("\xD8\xC4\xC8\xCC\x8E\x8A \xD6\xDC")
                                    << QStringLiteral("ŘÄČĚŽŠ |ÖÜ");
}

void TapeViewTest::wraps() {
  QFETCH(int, columns);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, lines);
  TTapeView& view = fixture_.View();
  SetColumns(view, columns);
  view.AppendBytes(bytes.toStdString());
  QCOMPARE(Lines(view), lines);

  // Arriving a character at a time, as the printer sends them, gives the same lines.
  view.Clear();
  // The wrap has to be put right as a group grows: its first letters may fit on a line that the
  // whole group doesn't.
  for (const char byte : bytes) view.AppendBytes(std::string_view(&byte, 1));
  QCOMPARE(Lines(view), lines);
}

void TapeViewTest::rewrapsOnResize() {
  TTapeView& view = fixture_.View();
  SetColumns(view, 8);
  view.AppendBytes("ABCDE FGHIJ KLMNO");
  QCOMPARE(Lines(view), QStringLiteral("ABCDE |FGHIJ |KLMNO"));
  SetColumns(view, 11);
  QCOMPARE(Lines(view), QStringLiteral("ABCDE FGHIJ |KLMNO"));
  SetColumns(view, 4);
  // Groups of five are now longer than a line, so each breaks after four, and the fifth letter
  // keeps its blank.
  QCOMPARE(Lines(view), QStringLiteral("ABCD|E |FGHI|J |KLMN|O"));
}

void TapeViewTest::keptLinesMatchAFreshLayout() {
  TTapeView& view = fixture_.View();
  SetColumns(view, 17);
  // Groups of every length from 1 to 23, blank runs of 1 to 3: every kind of break.
  std::string tape;
  for (int n = 0; n < 200; ++n) {
    // Since 7 and 23 share no factor, the lengths run through all of 1 to 23 before they repeat,
    // in mixed order.
    tape += std::string(static_cast<std::size_t>(1 + (n * 7) % 23), static_cast<char>('A' + n % 26));
    tape += std::string(static_cast<std::size_t>(1 + n % 3), ' ');
  }
  // One character a call, so the kept lines are the result of many small updates.
  for (const char byte : tape) view.AppendBytes(std::string_view(&byte, 1));
  const QString kept = Lines(view);
  QVERIFY(view.LineCount() > 100);

  // Going to another width and back makes the tape lay out the whole text again at 17 columns.
  SetColumns(view, 30);
  // Shows that the other width really changed the lines; otherwise the comparison below would
  // prove little.
  QVERIFY(Lines(view) != kept);
  SetColumns(view, 17);
  QCOMPARE(Lines(view), kept);
  // The lines put together give back the text, so wrapping neither drops nor doubles a character.
  // The tape itself holds no bar.
  QCOMPARE(QString(kept).remove(u'|'), view.Text());
}

void TapeViewTest::clearEmptiesTape() {
  TTapeView& view = fixture_.View();
  for (int n = 0; n < 100; ++n) view.AppendBytes("ABCDE ");
  // Everything is selected before the clear, so a selection that outlived its text would show.
  view.SelectAll();
  view.Clear();
  QCOMPARE(view.Text(), QString());
  QCOMPARE(view.LineCount(), 0);
  QVERIFY(!view.HasSelection());
  QCOMPARE(view.verticalScrollBar()->maximum(), 0);

  // The tape must start again at its first line, with nothing left over from the old layout.
  view.AppendBytes("XY");
  QCOMPARE(view.Text(), QStringLiteral("XY"));
  QCOMPARE(Lines(view), QStringLiteral("XY"));
}

void TapeViewTest::cutPullsWrappedGroupBack_data() {
  QTest::addColumn<int>("columns");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<int>("length");
  QTest::addColumn<QString>("lines");
  // The second group would end in column 11 and wraps at ten columns. Cut to ten characters,
  // "ABCDE FGHI" just fits on one line.
  QTest::newRow("wrapped group comes back up") << 10 << QByteArray("ABCDE FGHIJ") << 10 << QStringLiteral("ABCDE FGHI");
  QTest::newRow("group space hangs again") << 11 << QByteArray("ABCDE FGHIJ KLMNO") << 12
                                           << QStringLiteral("ABCDE FGHIJ ");
  // Uncut, this wraps as "AB ", "CDEFGHIJ" and "KLMN". The eight characters left fit beside each
  // other, so the run goes back up behind the blank.
  QTest::newRow("long run rejoins") << 8 << QByteArray("AB CDEFGHIJKLMN") << 8 << QStringLiteral("AB CDEFG");
  QTest::newRow("edge break undone") << 8 << QByteArray("ABCDEFGHIJKLMNOPQRST") << 9
                                     << QStringLiteral("ABCDEFGH|I");
  QTest::newRow("down to one character") << 5 << QByteArray("ABCDE FGHIJ KL") << 1 << QStringLiteral("A");
}

// Undoing the character that wrapped a group pulls that group back up.
void TapeViewTest::cutPullsWrappedGroupBack() {
  QFETCH(int, columns);
  QFETCH(QByteArray, bytes);
  QFETCH(int, length);
  QFETCH(QString, lines);
  TTapeView& view = fixture_.View();
  SetColumns(view, columns);
  view.AppendBytes(bytes.toStdString());
  view.CutTo(length);
  // The rows hold plain ASCII, so reading them as Latin-1 gives the same characters as the tape's
  // own decoding.
  QCOMPARE(view.Text(), QString::fromLatin1(bytes.left(length)));
  QCOMPARE(Lines(view), lines);
}

// A cut anywhere gives the lines a fresh layout of what is left gives, and the tape goes
// on growing from there as if the cut characters had never come.
void TapeViewTest::everyCutMatchesAFreshLayout() {
  TTapeView& view = fixture_.View();
  SetColumns(view, 13);
  std::string tape;
  for (int n = 0; n < 60; ++n) {
    // Group lengths run through 1 to 19 at 13 columns, so some groups fit a line and others must
    // be broken.
    tape += std::string(static_cast<std::size_t>(1 + (n * 7) % 19), static_cast<char>('A' + n % 26));
    tape += std::string(static_cast<std::size_t>(1 + n % 3), ' ');
  }
  view.AppendBytes(tape);
  TTapeLayout fresh;
  // The reference layout needs the view's font and width, or its breaks would differ for reasons
  // that have nothing to do with cutting.
  fresh.SetFont(view.font());
  fresh.SetWidth(view.Layout().Width());
  const auto starts = [](const TTapeLayout& layout) {
    std::vector<qsizetype> lines;
    for (qsizetype i = 0; i < layout.LineCount(); ++i) lines.push_back(layout.LineStart(i));
    return lines;
  };
  // The length is lowered before the body runs, so the cuts go from one character less than the
  // whole tape down to a single character.
  for (std::size_t length = tape.size(); length-- > 1;) {
    view.CutTo(static_cast<qsizetype>(length));
    fresh.Relayout(view.Text());
    QCOMPARE(starts(view.Layout()), starts(fresh));
  }
  // One character is left after the loop, so adding all but the first restores the full tape.
  view.AppendBytes(std::string_view(tape).substr(1));
  fresh.Relayout(view.Text());
  QCOMPARE(view.Text(), QString::fromStdString(tape));
  QCOMPARE(starts(view.Layout()), starts(fresh));
}

void TapeViewTest::cutKeepsSelectionOnTheTape() {
  TTapeView& view = fixture_.View();
  view.AppendBytes("ABCDE FGHIJ KLMNO");
  view.SetSelection(3, 15);
  view.CutTo(8);
  // The selection from 3 to 15 is shortened to 3 to 8, where the tape now ends.
  QCOMPARE(view.SelectedText(), QStringLiteral("DE FG"));
  view.CutTo(2);
  QVERIFY(!view.HasSelection());
  // Both ends lay past the cut and fall to the new end, which leaves the cursor there and nothing
  // selected.
  QCOMPARE(view.CursorPosition(), 2);
  view.CutTo(5);  // longer than the tape: nothing to cut
  QCOMPARE(view.Text(), QStringLiteral("AB"));
}

void TapeViewTest::scrollsToTheEndOnAppend() {
  TTapeView& view = fixture_.View();
  QScrollBar* bar = view.verticalScrollBar();
  // Taken while the tape is empty and unscrolled, as the height where a top line belongs.
  const int firstLineTop = view.CharacterRect(0).top();
  for (int n = 0; n < 120; ++n) {
    view.AppendBytes("ABCDE ");
    QCOMPARE(bar->value(), bar->maximum());
  }
  QVERIFY(bar->maximum() > 0);

  // The operator has scrolled back to the start; a single new character must bring the end into
  // view again.
  bar->setValue(0);
  view.AppendBytes("Q");
  QCOMPARE(bar->value(), bar->maximum());
  // The bar counts lines, so the top line in view shows whole, where the first line was.
  QCOMPARE(view.CharacterRect(view.Layout().LineStart(bar->value())).top(), firstLineTop);
  const QRect newest = view.CharacterRect(view.Text().size() - 1);
  QVERIFY2(view.viewport()->rect().contains(newest), "the newest character is out of view");
}

void TapeViewTest::drawsDistinctLetters() {
  // A face without these letters would draw the same empty box for each.
  const QByteArray letters("R\xD8\x8A\x8E\xC4");
  QList<QImage> shots;
  for (const char byte : letters) {
    fixture_.View().Clear();
    // Each letter stands alone at the start of a cleared tape, so two pictures can differ only by
    // the letter drawn.
    fixture_.View().AppendBytes(std::string_view(&byte, 1));
    shots << Shot();
  }
  for (qsizetype i = 0; i < shots.size(); ++i) {
    // Starting after i compares each pair once and no picture with itself.
    for (qsizetype j = i + 1; j < shots.size(); ++j) {
      QVERIFY2(shots[i] != shots[j], qPrintable(QStringLiteral("letters %1 and %2 look the same").arg(i).arg(j)));
    }
  }
}

void TapeViewTest::clearedTapeDrawsNothing() {
  TTapeView& view = fixture_.View();
  const QImage blank = Shot();
  view.AppendBytes("ABCDE FGHIJ");
  // Shows that the picture does change with text, without which the equality below would mean
  // nothing.
  QVERIFY(Shot() != blank);
  view.Clear();
  QCOMPARE(Shot(), blank);
}

QTEST_MAIN(TapeViewTest)
#include "TapeViewTest.moc"
