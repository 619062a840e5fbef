// Messages in and out of the window: a text typed as keys (clipboard, drop), the boxes
// about characters that cannot strike, the progress of a long text and its cancel, the
// tape saved and cleared, and undo of each kind of act.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <random>

#include "CipherReelView.h"
#include "ContextMenus.h"
#include "FileDialogs.h"
#include "KeySettings.h"
#include "KeySheets.h"
#include "SignalPath.h"
#include "SignalPathView.h"
#include "Form1Fixture.h"
#include "ReelComboBox.h"
#include "StrikeProgress.h"
#include "TCounterLabel.h"
#include "TFilledShape.h"
#include "TextCodec.h"
#include "CharacterQuoting.h"
#include "TapeView.h"
#include "UpDown.h"

using t406::TForm1;
using t406::TForm1TestAccess;

namespace {

/// Everything undo must bring back, as the window holds and shows it.
struct ConsoleState {
  // The printer's own bytes, in code page 1250. They are kept beside shownTape so that a display
  // out of step with the printer counts as a difference.
  std::string tape;
  QString shownTape;
  // Where the display breaks the tape: two windows with the same text broken at different places
  // are not equal.
  QStringList lines;
  QString groups;
  QString letters;
  // Kept because the tape does not show it: a wrong shift would come out only at a later key.
  bool figureShift = false;
  std::array<int, 10> positions{};
  std::array<int, 10> faces{};  ///< the positions the reels' up/downs show
  bool operator==(const ConsoleState&) const = default;
};

// Takes a copy, so a state read before an act can be compared after it. The braces fill the fields
// in the order they are declared; lines and faces start empty and are filled below, so a new field
// in the struct needs its place here too.
ConsoleState StateOf(TForm1& form) {
  TForm1TestAccess parts(form);
  ConsoleState state{parts.Printer.Tape(), parts.Memo1->Text(), {}, parts.lblCount->text(), parts.lblCount5->text(),
                     parts.Printer.GetFigureShift(), parts.Machine.Positions(), {}};
  for (qsizetype i = 0; i < parts.Memo1->LineCount(); ++i) state.lines << parts.Memo1->LineText(i);
  // The up/downs count the opposite way to the machine. With the sign turned, a reel at 3 whose
  // up/down stands at -3 gives 3 in both arrays.
  for (std::size_t n = 0; n < state.faces.size(); ++n) state.faces[n] = -parts.CipherReelViews[n]->UpDownButton()->Position();
  return state;
}

// Gives the text for a failed comparison. Each reel is printed as machine position/face: 3/3
// agrees, while 3/2 points to a reel whose up/down did not follow. The string comes from qstrdup,
// so it belongs to the caller.
char* Describe(const ConsoleState& s) {
  QString text = QStringLiteral("tape '%1' shown '%2' lines %3 counters %4 %5 figure %6 positions")
                     .arg(QString::fromStdString(t406::Cp1250ToUtf8(s.tape)), s.shownTape)
                     .arg(s.lines.size())
                     .arg(s.groups, s.letters)
                     .arg(s.figureShift);
  for (std::size_t n = 0; n < 10; ++n) text += QStringLiteral(" %1/%2").arg(s.positions[n]).arg(s.faces[n]);
  return qstrdup(qPrintable(text));
}

// A macro because QFAIL returns from the function it stands in; from a helper the test would run
// on after a difference. Each argument is evaluated once, into a_ or e_, so a call that builds a
// state is not run again for the message. It fits functions that return void.
#define COMPARE_STATE(actual, expected)                                              \
  do {                                                                               \
    const ConsoleState a_ = (actual);                                                \
    const ConsoleState e_ = (expected);                                              \
    if (!(a_ == e_)) {                                                               \
      QFAIL(qPrintable(QStringLiteral("states differ:\n  %1\n  %2")                  \
                           .arg(QString::fromLatin1(Describe(a_)), QString::fromLatin1(Describe(e_))))); \
    }                                                                                \
  } while (false)

/// A second window, for the run that never made an act.
struct Console {
  // parts refers to the window, so form must be declared before it: members are built in the order
  // of their declaration, not of this list.
  Console() : form(std::make_unique<TForm1>()), parts(*form) {}
  // Clicks one cap for each character, so every character is a keystroke of its own, unlike
  // TypeText, which strikes a whole text as one act. Each character must have a cap, since the
  // result of CapByTag is used unchecked.
  void Type(std::string_view letters) {
    for (const char letter : letters) parts.KeyboardPanel->CapByTag(Form1Fixture::KeyOf(letter))->click();
  }
  std::unique_ptr<TForm1> form;
  TForm1TestAccess parts;
};

/// The keys a text of live Encipher keys strikes, and a plain machine and printer that
/// strike them as the window's keystroke would.
struct PlainRun {
  // Brings the machine to the settings a new window starts with; without them the two runs could
  // not be compared.
  PlainRun() {
    machine.ApplyStartSettings();
  }
  // Strikes one key and prints what the machine hands to the callback. The modes are fixed at
  // Encipher, 30 letters and groups on, so a test that compares the window with this run must have
  // the window in the same modes.
  void Strike(std::int8_t key) {
    machine.BitBtn12Click(key, t406::kEncipher, [this](std::int16_t v) {
      printer.PrintResult(v, t406::kEncipher, t406::kLetters, t406::kGroupsOn);
    });
  }
  t406::TCipherMachine machine;
  t406::TPrinter printer;
};

}  // namespace

// Each test works on a new window from the fixture. Most expected values come from a second window
// or a plain machine that is given the same keys by a simpler way, and the two are then compared
// as whole ConsoleStates. Questions that can be cancelled are gathered in Questions; error boxes
// arrive in the fixture's Boxes.
class MessagesTest : public QObject, public Form1Fixture {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each data row as well as before each plain test. The answerer stands
  // in for the operator: it notes the box and replies without showing it.
  void init() {
    SetUp();
    t406::SetMessageBoxAnswerer([this](const t406::MessageBoxRequest& box) {
      Questions.push_back(box);
      // std::exchange stores the list without its first answer and returns the old list, whose
      // front is the reply. With {true, false} the first box gets true and the second false; a
      // third finds the list empty and gets false, which is Cancel.
      return Answers.empty() ? false : std::exchange(Answers, Answers.mid(1)).front();
    });
    // One test object serves all rows, so answers left unused by one row would otherwise reply to
    // boxes of the next.
    Answers.clear();
    Questions.clear();
  }
  // Runs after a failed check too. The sinks some tests install hold references to their local
  // variables, which are gone by now, so they must be removed before another window can call them.
  void cleanup() {
    t406::SetMessageBoxAnswerer({});
    t406::SetStrikeProgressSink({});
    t406::SetFileDialogSink({});
    TearDown();
  }

  void readerRules_data();
  void readerRules();
  void boxesAskBeforeAnythingIsStruck_data();
  void boxesAskBeforeAnythingIsStruck();
  void clipboardAndDropTypeTheText();
  void notUtf8FileStrikesNothing();
  void cancelInTheMiddleOfALongText();
  void undoIsARunThatNeverMadeTheAct_data();
  void undoIsARunThatNeverMadeTheAct();
  void undoMendsAMistypedKey_data();
  void undoMendsAMistypedKey();
  void undoPullsAWrappedGroupBack();
  void undoGoesBackAsFarAsAsked();
  void whatForgetsTheHistory_data();
  void whatForgetsTheHistory();
  void saveWritesTheTapeAsUtf8();
  void saveFailureLeavesNothingHalfWritten();
  void clearTapeKeepsReelsAndCounters();
  void tapeMenuEntries();
  void backspaceUndoesAtItsRelease();
  void dropTypesTextAndAppliesKeys();
  void keyAppliedForgetsTheHistory();
  void signalPathShowsTheStrokeNowLast();
  void linkStrikeWaitsForTheText();
  void boxesShowWhatQtShows();

 private:
  // The arguments are item indices of the three radio groups. Changing a mode empties the undo
  // history, so the modes are chosen before the keys a test wants to undo.
  void ChooseModes(int deCode, int chars, int printing) {
    Choose(Parts->rgMode30_10, chars);
    Choose(Parts->rgDeCodeMode, deCode);
    Choose(Parts->rgPrintingMode, printing);
  }

  // The replies to the coming boxes, used up from the front; true goes on, false cancels.
  QList<bool> Answers;
  // The boxes asked since init, in order, for checking their number, words and labels.
  QList<t406::MessageBoxRequest> Questions;
};

// For deCode, 0 is plain text, 1 deciphers and 2 enciphers. The rows in mode 2 with 30 letters
// strike the same eleven keys in different spellings, so they share one tape.
void MessagesTest::readerRules_data() {
  QTest::addColumn<int>("deCode");
  QTest::addColumn<int>("chars");
  QTest::addColumn<int>("printing");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("tape");
  // The blanks between groups strike nothing when deciphering: 5 + 5 + 1 characters give the 11 of
  // HELLO WORLD, whose own blank comes out of the cipher.
  QTest::newRow("groups deciphered") << 1 << 0 << 0 << "JNKZX E8L5U A" << "HELLO WORLD";
  // When enciphering, the blank is a key like the others. Eleven keys print eleven characters, and
  // the group spaces after the fifth and the tenth make the tape 13 long.
  QTest::newRow("either case") << 2 << 0 << 0 << "hello World" << "JNKZX E8L5U A";
  // A cap can be named by its Cyrillic letter as well: Р strikes H, У strikes E, Д strikes L and Щ
  // strikes O.
  QTest::newRow("cyrillic letters") << 2 << 0 << 0 << QStringLiteral("РУДДЩ ЦЩКДВ") << "JNKZX E8L5U A";
  // A line break strikes nothing, but the blank that follows the first one does, so this is still
  // HELLO, a blank and WORLD.
  QTest::newRow("line breaks ignored") << 2 << 0 << 0 << "HELLO\n WORLD\r\n" << "JNKZX E8L5U A";
  QTest::newRow("blanks and tabs ignored in decipher") << 1 << 0 << 0 << "JNK\tZX  E8L5U\nA" << "HELLO WORLD";
  // Ten digits print ten characters and a group space after each five. saveWritesTheTapeAsUtf8
  // gets the same tape from the caps FAUZGHNEQI, so here 5 stands for F, 8 for A and so on.
  QTest::newRow("digits name light-cyan caps") << 2 << 1 << 2 << "5834976201" << QStringLiteral("+Ä+Ä, 7Ř57Ž ");
  QTest::newRow("plain text digits are legends") << 0 << 1 << 0 << "2578 A" << "2578 A";
}

// The window reads a text by t406-cli's rules: the same key reader.
void MessagesTest::readerRules() {
  QFETCH(int, deCode);
  QFETCH(int, chars);
  QFETCH(int, printing);
  QFETCH(QString, text);
  QFETCH(QString, tape);
  ChooseModes(deCode, chars, printing);
  Form->TypeText(text.toStdString());
  QCOMPARE(Parts->Memo1->Text(), tape);
  // Ignored blanks and line breaks must not be counted as characters without a cap, so no question
  // may come up.
  QVERIFY(Questions.isEmpty());
  QVERIFY(Boxes.empty());
}

void MessagesTest::boxesAskBeforeAnythingIsStruck_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<bool>>("answers");
  QTest::addColumn<QStringList>("questions");
  QTest::addColumn<QString>("typed");  // what typing the keys by hand gives, or "" for nothing
  const QString skip = QStringLiteral("Skip them all and type the rest, or cancel and type nothing?");
  // The two characters are the comma in column 6 and the exclamation mark in column 13. Both are
  // counted, but the first alone is quoted.
  const QString comma = QStringLiteral("2 characters of the text name no key cap; the first is \",\" (U+002C) at line 1, column 6.\n\n") + skip;
  QTest::newRow("no cap, skipped") << "HELLO, WORLD!" << QList<bool>{true} << QStringList{comma} << "HELLO WORLD";
  QTest::newRow("no cap, cancelled") << "HELLO, WORLD!" << QList<bool>{false} << QStringList{comma} << "";
  // The literal is split in two because a hex escape takes every hex digit after it: written in
  // one piece, the C would become part of the character code. The control character has no glyph
  // to quote, so the box gives its code alone.
  QTest::newRow("control character by its code")
      << "AB\x01" "C" << QList<bool>{true}
      << QStringList{QStringLiteral("1 character of the text names no key cap; the first is U+0001 at line 1, column 3.\n\n") + skip}
      << "ABC";
  QTest::newRow("line and column") << "HELLO\nWOR;LD" << QList<bool>{true}
                                   << QStringList{QStringLiteral("1 character of the text names no key cap; the first is \";\" (U+003B) at line 2, column 4.\n\n") + skip}
                                   << "HELLOWORLD";
  // A dead key differs from a missing cap: the character does name a cap, but that cap does not
  // work in these modes. The same text serves the last row, because the 2 stands in column 7 both
  // in "HELLO 2" and in "HELLO,2".
  const QString dead = QStringLiteral("1 key of the text is dead in \"Encipher\" with \"30 letters\"; the first is the cap 2 (Й), typed as \"2\" (U+0032) at line 1, column 7.\n\n") + skip;
  QTest::newRow("dead key, skipped") << "HELLO 2" << QList<bool>{true} << QStringList{dead} << "HELLO ";
  // Agreeing to skip the comma does not start the typing. The second box is still to come, and its
  // Cancel means that not even HELLO is struck.
  QTest::newRow("both, second cancelled") << "HELLO,2" << QList<bool>{true, false}
                                          << QStringList{QStringLiteral("1 character of the text names no key cap; the first is \",\" (U+002C) at line 1, column 6.\n\n") + skip, dead}
                                          << "";
}

// One box for each kind, quoting the first and counting all; Cancel strikes nothing and
// leaves nothing to undo.
void MessagesTest::boxesAskBeforeAnythingIsStruck() {
  QFETCH(QString, text);
  QFETCH(QList<bool>, answers);
  QFETCH(QStringList, questions);
  QFETCH(QString, typed);
  Choose(Parts->rgDeCodeMode, 2);
  Answers = answers;
  Form->TypeText(text.toStdString());
  QStringList asked;
  for (const t406::MessageBoxRequest& box : Questions) {
    asked << box.text;
    QCOMPARE(box.goOnLabel, QStringLiteral("Skip All"));
    QCOMPARE(box.title, QStringLiteral("Tolvan T406-8B"));
  }
  // Comparing whole lists checks the number and the order of the boxes too: missing caps are asked
  // about before dead keys.
  QCOMPARE(asked, questions);
  // The expected state is made by clicking the caps for typed. Where typed is empty this is an
  // untouched window in Encipher, so the comparison proves that nothing was struck.
  Console byHand;
  byHand.parts.rgDeCodeMode->Item(2)->click();
  byHand.Type(typed.toStdString());
  COMPARE_STATE(StateOf(*Form), StateOf(*byHand.form));
  // A typed text is one step to undo, however many keys it strikes; a cancelled one adds none.
  QCOMPARE(Form->Session().UndoSteps(), typed.isEmpty() ? 0u : 1u);
}

void MessagesTest::clipboardAndDropTypeTheText() {
  Choose(Parts->rgDeCodeMode, 1);
  QGuiApplication::clipboard()->setText(QStringLiteral("JNKZX E8L5U A"));
  Form->TypeClipboard();
  QCOMPARE(Parts->Memo1->Text(), QStringLiteral("HELLO WORLD"));

  // Rotor Phase puts the window back to its start, with an empty tape, so the same groups must
  // decipher to the same words again.
  Parts->btnInit10A->click();
  QMimeData text;
  text.setText(QStringLiteral("jnkzx e8l5u a"));
  Form->TypeDropped(text);
  QCOMPARE(Parts->Memo1->Text(), QStringLiteral("HELLO WORLD"));

  Parts->btnInit10A->click();
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("message.txt")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  // Long enough to pass the reader in several pieces.
  QByteArray groups;
  // 20000 lines of 14 bytes make 280000 bytes and strike 11 keys a line.
  for (int i = 0; i < 20000; ++i) groups += "JNKZX E8L5U A\n";
  file.write(groups);
  // Closing writes out what QFile still holds in its buffer; the window opens the file by its name
  // and would otherwise find it cut short.
  file.close();
  QMimeData dropped;
  dropped.setUrls({QUrl::fromLocalFile(file.fileName())});
  Form->TypeDropped(dropped);
  // This holds for the first line alone: the reels do not go back between lines, so the same
  // groups decipher differently further on. The comparison with the typed window below covers the
  // rest.
  QVERIFY(Parts->Memo1->Text().startsWith(QStringLiteral("HELLO WORLD")));
  Console typed;
  typed.parts.rgDeCodeMode->Item(1)->click();
  // The same bytes given as one string. Equal states show that the places where the file was cut
  // into pieces leave no trace.
  typed.form->TypeText(groups.toStdString());
  COMPARE_STATE(StateOf(*Form), StateOf(*typed.form));
  QVERIFY(Questions.isEmpty());
}

void MessagesTest::notUtf8FileStrikesNothing() {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("latin1.txt")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("HELLO W\xD6RLD");
  file.close();
  Form->TypeFile(file.fileName());
  QVERIFY(Parts->Memo1->Text().isEmpty());
  QCOMPARE(Boxes.size(), std::size_t{1});
  QCOMPARE(Boxes.front().icon, QMessageBox::Critical);
  // Bytes are counted from 1: HELLO, the blank and W are the first seven, and the bad one is the
  // eighth. The seven good ones are not struck either.
  QCOMPARE(Boxes.front().text, QStringLiteral("\"latin1.txt\" is not UTF-8 text (byte 8); nothing was typed."));

  Boxes.clear();
  Form->TypeFile(dir.filePath(QStringLiteral("missing.txt")));
  QCOMPARE(Boxes.size(), std::size_t{1});
  // The start alone is compared, because the reason that follows the name comes from the system.
  QVERIFY2(Boxes.front().text.startsWith(QStringLiteral("Cannot read \"missing.txt\": ")), qPrintable(Boxes.front().text));
  QCOMPARE(Form->Session().UndoSteps(), 0u);
}

// Cancel at a progress step keeps what was struck; the tape, the counters and the reels
// agree with it, and undo takes it back as one step.
void MessagesTest::cancelInTheMiddleOfALongText() {
  Choose(Parts->rgDeCodeMode, 2);
  // The 30 keys that are live in Encipher with 30 letters, the blank among them. No character of
  // the text is skipped or asked about, so a count of struck keys is also an index into the text.
  constexpr std::string_view kLive = "FADULT5PBRKVZJGHCNE7QWXIOSM8Y ";
  // The fixed seed gives the same text on every run, so a failure can be repeated.
  std::mt19937 random(14);
  std::string text(300000, ' ');
  for (char& ch : text) ch = kLive[random() % kLive.size()];
  std::vector<std::size_t> steps;
  t406::SetStrikeProgressSink([&](std::size_t done, std::size_t total) {
    steps.push_back(done);
    // QCOMPARE returns without a value when it fails, which a function returning bool cannot do,
    // so it gets a small lambda of its own. A failure is still recorded, though the sink goes on.
    [&] { QCOMPARE(total, text.size()); }();
    // What the window shows at a step is what has been struck so far.
    [&] { QCOMPARE(Parts->Memo1->Text().size(), static_cast<qsizetype>(Parts->Printer.Tape().size())); }();
    // The first step returns true and goes on; the second returns false, which is the operator's
    // Cancel.
    return steps.size() < 2;
  });
  const ConsoleState before = StateOf(*Form);
  Form->TypeText(text);
  QCOMPARE(steps.size(), std::size_t{2});
  const std::size_t struck = steps.back();
  // If the last step were at the end of the text, nothing would be cancelled and the rest of the
  // test would prove nothing.
  QVERIFY(struck > 0 && struck < text.size());

  PlainRun plain;
  // Strikes exactly the part of the text the window reported as done. One key more or less in the
  // window would move the reels and change the tape.
  for (std::size_t i = 0; i < struck; ++i) plain.Strike(static_cast<std::int8_t>(Form1Fixture::KeyOf(text[i])));
  const ConsoleState after = StateOf(*Form);
  QCOMPARE(after.tape, plain.printer.Tape());
  QCOMPARE(after.shownTape, QString::fromStdString(t406::Cp1250ToUtf8(plain.printer.Tape())));
  QCOMPARE(after.positions, plain.machine.Positions());
  QCOMPARE(after.faces, plain.machine.Positions());
  QCOMPARE(after.groups, QString::fromStdString(plain.printer.GroupCountText()));
  QCOMPARE(after.letters, QString::fromStdString(plain.printer.LetterCountText()));

  QCOMPARE(Form->UndoText(), QStringLiteral("Undo Typed Text"));
  Form->Undo();
  COMPARE_STATE(StateOf(*Form), before);
}

// The act column is a small language read by the test: "key" and "text" are followed by what to
// type, two phrases name commands, and anything else is the object name of a counter or frame to
// click.
void MessagesTest::undoIsARunThatNeverMadeTheAct_data() {
  QTest::addColumn<bool>("plainMixed");  // the act comes in "Plain text" with "Mixed"
  QTest::addColumn<QString>("act");
  QTest::addColumn<QString>("undoText");
  QTest::newRow("keystroke") << false << "key D" << "Undo Keystroke";
  QTest::newRow("keystroke in figure shift") << true << "key 5" << "Undo Keystroke";
  QTest::newRow("typed text") << false << "text LD AND MORE" << "Undo Typed Text";
  QTest::newRow("typed text in figure shift") << true << "text 5AB7C" << "Undo Typed Text";
  QTest::newRow("rotor phase") << false << "rotor phase" << "Undo Rotor Phase";
  QTest::newRow("clear tape") << false << "clear tape" << "Undo Clear Tape";
  QTest::newRow("group counter reset") << false << "lblCount" << "Undo Counter Reset";
  QTest::newRow("letter counter reset") << false << "lblCount5" << "Undo Counter Reset";
  QTest::newRow("red frame reset") << true << "Shape1" << "Undo Counter Reset";
}

// Undo after an act gives what a run that never made it has: reels, faces, counters,
// figure shift, tape bytes and lines; and the two go on alike.
void MessagesTest::undoIsARunThatNeverMadeTheAct() {
  QFETCH(bool, plainMixed);
  QFETCH(QString, act);
  QFETCH(QString, undoText);
  Console never;
  // The null pointer stands for the fixture's window, so one body gives both windows the same keys
  // and modes before the act.
  for (Console* c : {static_cast<Console*>(nullptr), &never}) {
    TForm1TestAccess& p = c ? c->parts : *Parts;
    const auto type = [&](std::string_view keys) {
      for (const char k : keys) p.KeyboardPanel->CapByTag(KeyOf(k))->click();
    };
    p.rgPrintingMode->Item(1)->click();
    type("7AB");
    p.rgDeCodeMode->Item(2)->click();
    type("HELLO WOR");
    // This last mode change empties the history, so in these rows the act is the first thing that
    // can be undone.
    if (plainMixed) p.rgDeCodeMode->Item(0)->click();
  }
  const QString undoBefore = Form->UndoText();
  const std::size_t stepsBefore = Form->Session().UndoSteps();
  if (act.startsWith(QStringLiteral("key "))) {
    Type(act.mid(4).toStdString());
  } else if (act.startsWith(QStringLiteral("text "))) {
    Form->TypeText(act.mid(5).toStdString());
  } else if (act == QStringLiteral("rotor phase")) {
    Parts->btnInit10A->click();
  } else if (act == QStringLiteral("clear tape")) {
    Form->ClearTape();
  } else {
    QWidget* counter = Form->findChild<QWidget*>(act);
    // A right click resets the counter; undoGoesBackAsFarAsAsked does it with the left button.
    QTest::mouseClick(counter, Qt::RightButton, {}, QPoint(1, 1));
  }
  // Guards the test itself: an act that changed nothing would make the comparison after Undo pass
  // without undoing anything.
  QVERIFY(StateOf(*Form) != StateOf(*never.form));
  QCOMPARE(Form->UndoText(), undoText);
  Form->Undo();
  COMPARE_STATE(StateOf(*Form), StateOf(*never.form));
  // Undo must take back the act and no more: the entry again names what came before it, and the
  // number of steps is the old one.
  QCOMPARE(Form->UndoText(), undoBefore);
  QCOMPARE(Form->Session().UndoSteps(), stepsBefore);

  // The same further keys in both windows bring out a difference that the compared fields do not
  // show by themselves.
  Type("LD 7QU5");
  never.Type("LD 7QU5");
  COMPARE_STATE(StateOf(*Form), StateOf(*never.form));
}

void MessagesTest::undoMendsAMistypedKey_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("then");
  QTest::newRow("within a group") << "HELLO WORLF" << "D";
  // F is the tenth key and completes the second group, so the group space goes with it: Undo has
  // to remove both, or LD would land in the wrong place.
  QTest::newRow("across the group space") << "HELLO WORF" << "LD";
}

void MessagesTest::undoMendsAMistypedKey() {
  QFETCH(QString, typed);
  QFETCH(QString, then);
  Choose(Parts->rgDeCodeMode, 2);
  Type(typed.toStdString());
  Form->Undo();
  Type(then.toStdString());
  QCOMPARE(Parts->Memo1->Text(), QStringLiteral("JNKZX E8L5U A"));
  // Eleven keys make two full groups and one letter over, so the counters read 002 and 1. The
  // mistyped key must not be left in either of them.
  QCOMPARE(Parts->lblCount->text(), QStringLiteral("002"));
  QCOMPARE(Parts->lblCount5->text(), QStringLiteral("1"));
  Console right;
  right.parts.rgDeCodeMode->Item(2)->click();
  right.Type("HELLO WORLD");
  COMPARE_STATE(StateOf(*Form), StateOf(*right.form));
}

// Undoing the key that wrapped a group to a new line pulls the group back up.
void MessagesTest::undoPullsAWrappedGroupBack() {
  Choose(Parts->rgDeCodeMode, 2);
  Console never;
  never.parts.rgDeCodeMode->Item(2)->click();
  // 60 keys, or twelve groups of five, given one at a time until a new line appears.
  const std::string keys = "HELLOWORLDABCDEFGHIKLMNOPQRSTUVWXYZABCDEFGHIKLMNOPQRSTUVWXYZ";
  for (const char k : keys) {
    const qsizetype lines = Parts->Memo1->LineCount();
    Type(std::string(1, k));
    // An empty tape has no lines, so the first key raises the count from 0 to 1. That is not a
    // wrap, hence the second condition.
    if (Parts->Memo1->LineCount() > lines && lines > 0) {
      Form->Undo();
      QCOMPARE(Parts->Memo1->LineCount(), lines);
      COMPARE_STATE(StateOf(*Form), StateOf(*never.form));
      return;
    }
    // Reached when the key did not wrap the tape. The other window is therefore one key behind at
    // the wrap, which is just where Undo has to lead.
    never.Type(std::string(1, k));
  }
  QFAIL("the tape never wrapped");
}

void MessagesTest::undoGoesBackAsFarAsAsked() {
  const ConsoleState start = StateOf(*Form);
  // Chosen after the start state was taken. A ConsoleState holds no modes, so undoing everything
  // can still match it.
  Choose(Parts->rgDeCodeMode, 2);
  Type("HELLO");
  Form->TypeText("WORLD");
  Parts->btnInit10A->click();
  Type("AB");
  Form->ClearTape();
  QTest::mouseClick(Parts->lblCount, Qt::LeftButton);
  // Five keys, the typed text, Rotor Phase, two keys, Clear Tape and the counter reset: 5 + 1 + 1
  // + 2 + 1 + 1 = 11.
  QCOMPARE(Form->Session().UndoSteps(), 11u);
  while (Form->Session().UndoSteps() > 0) Form->Undo();
  COMPARE_STATE(StateOf(*Form), start);
  QCOMPARE(Form->UndoText(), QStringLiteral("Undo"));
  Form->Undo();  // nothing left: nothing happens
  COMPARE_STATE(StateOf(*Form), start);
}

// An act beginning with "rg" gives the name of a radio group and the item to choose; "setting"
// gives an index for the shift box. Choosing what is already chosen changes nothing and must keep
// the history.
void MessagesTest::whatForgetsTheHistory_data() {
  QTest::addColumn<QString>("act");
  QTest::addColumn<bool>("forgets");
  QTest::newRow("Ciphering Mode changed") << "rgDeCodeMode 1" << true;
  QTest::newRow("Printing Mode changed") << "rgPrintingMode 2" << true;
  QTest::newRow("Groups changed") << "rgGroups5Mode 0" << true;
  QTest::newRow("Character Mode changed") << "rgMode30_10 1" << true;
  QTest::newRow("Special Mode changed") << "rgSpecialMode 1" << true;
  QTest::newRow("the chosen mode again") << "rgDeCodeMode 2" << false;
  QTest::newRow("reel turned by its arrow") << "arrow" << true;
  QTest::newRow("reel setting changed") << "setting 3" << true;
  QTest::newRow("reel setting chosen again") << "setting 0" << false;
  QTest::newRow("reel face switched") << "face" << false;
}

void MessagesTest::whatForgetsTheHistory() {
  QFETCH(QString, act);
  QFETCH(bool, forgets);
  Choose(Parts->rgDeCodeMode, 2);
  Type("HELLO");
  t406::TCipherReelView* reel = Parts->CipherReelViews[3];
  const QStringList words = act.split(u' ');
  if (words.size() == 2 && words[0].startsWith(QStringLiteral("rg"))) {
    Choose(Form->findChild<t406::TRadioGroup*>(words[0]), words[1].toInt());
  } else if (act == QStringLiteral("arrow")) {
    QTest::mouseClick(reel->UpDownButton(), Qt::LeftButton, {}, QPoint(4, 2));
  } else if (words[0] == QStringLiteral("setting")) {
    // The box for the wiring maze shift, chosen as the operator chooses: activated.
    t406::TReelComboBox* box = reel->CBoxWiringMazeShift();
    box->setCurrentIndex(words[1].toInt());
    // QComboBox sends activated when the user chooses, not when code sets the index, so the test
    // sends it itself.
    emit box->activated(words[1].toInt());
  } else {
    QTest::mouseClick(reel->CipherViews()[0], Qt::RightButton);
  }
  // The five steps are the keys of HELLO.
  QCOMPARE(Form->Session().UndoSteps(), forgets ? 0u : 5u);
  const ConsoleState now = StateOf(*Form);
  Form->Undo();
  // With the history gone, Undo must leave the window as it is; otherwise it takes back the O and
  // the state differs.
  QCOMPARE(StateOf(*Form) == now, forgets);
}

void MessagesTest::saveWritesTheTapeAsUtf8() {
  ChooseModes(2, 1, 2);
  Type("FAUZGHNEQI");
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tape.txt"));
  std::vector<t406::FileDialogRequest> asked;
  t406::SetFileDialogSink([&](const t406::FileDialogRequest& request) {
    asked.push_back(request);
    return path;
  });
  const ConsoleState before = StateOf(*Form);
  Form->SaveTapeAs();
  QCOMPARE(asked.size(), std::size_t{1});
  QCOMPARE(asked.front().purpose, t406::FileDialogRequest::Purpose::Save);
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // The file holds the tape with its last group space, then a line break. Letters such as Ä are
  // one byte on the printer's tape and two in the file.
  QCOMPARE(file.readAll(), QStringLiteral("+Ä+Ä, 7Ř57Ž \n").toUtf8());
  COMPARE_STATE(StateOf(*Form), before);
  QVERIFY(Boxes.empty());
  // Saving is not an act to undo: the ten steps are still the ten keys.
  QCOMPARE(Form->Session().UndoSteps(), 10u);

  // Cancelled: nothing written.
  t406::SetFileDialogSink([](const t406::FileDialogRequest&) { return QString(); });
  Form->SaveTapeAs();
  QVERIFY(Boxes.empty());
}

// A folder that cannot be written: the error box names the file and the reason, the old
// file stays whole, no temporary file is left, and the tape is as it was.
void MessagesTest::saveFailureLeavesNothingHalfWritten() {
  Choose(Parts->rgDeCodeMode, 2);
  Type("HELLO WORLD");
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tape.txt"));
  {
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old tape\n");
  }
  // Without the right to write, no new file can be made in the folder, though the old file itself
  // could still be overwritten. The save is expected to fail because it writes a new file there
  // first.
  QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  QString target = path;
  QFile probe(dir.filePath(QStringLiteral("probe")));
  if (probe.open(QIODevice::WriteOnly)) {
    // Permissions do not bind this user (root): a folder on a read-only file system does.
    probe.remove();
    target = QStringLiteral("/sys/t406-tape.txt");
  }
  t406::SetFileDialogSink([&](const t406::FileDialogRequest&) { return target; });
  const ConsoleState before = StateOf(*Form);
  Form->SaveTapeAs();
  // Given back before the checks: a failed check leaves the function at once, and QTemporaryDir
  // could not then remove the file inside.
  QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  QCOMPARE(Boxes.size(), std::size_t{1});
  QCOMPARE(Boxes.front().icon, QMessageBox::Critical);
  const QString named = QStringLiteral("Cannot write \"%1\": ").arg(target);
  // Asks for more than one character after the name, so a box that ends without a reason fails.
  QVERIFY2(Boxes.front().text.startsWith(named) && Boxes.front().text.size() > named.size() + 1,
           qPrintable(Boxes.front().text));
  // Hidden files are listed as well, since a temporary file may have a name that starts with a
  // dot.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tape.txt")});
  QFile old(path);
  QVERIFY(old.open(QIODevice::ReadOnly));
  QCOMPARE(old.readAll(), QByteArray("the old tape\n"));
  QVERIFY(!QFile::exists(QStringLiteral("/sys/t406-tape.txt")));
  COMPARE_STATE(StateOf(*Form), before);
}

void MessagesTest::clearTapeKeepsReelsAndCounters() {
  Choose(Parts->rgDeCodeMode, 2);
  Type("HELLO WOR");
  // The expected state is the real one with the three tape fields emptied, so reels, faces,
  // counters and figure shift must all stay as they were.
  ConsoleState expected = StateOf(*Form);
  Form->ClearTape();
  expected.tape.clear();
  expected.shownTape.clear();
  expected.lines.clear();
  COMPARE_STATE(StateOf(*Form), expected);
  Form->ClearTape();  // an empty tape: nothing to clear, nothing to undo
  QCOMPARE(Form->UndoText(), QStringLiteral("Undo Clear Tape"));
}

// The Messages group of the tape's menu names what undo takes back and is available only
// where it can act.
void MessagesTest::tapeMenuEntries() {
  // Builds a new menu for each call, so the entries show the window as it is then. Separators, the
  // key entries and About are passed over, and " (off)" marks an entry that cannot be chosen.
  const auto entries = [this] {
    std::unique_ptr<QMenu> menu(Form->ContextMenus().Build(t406::TMenuPlace::Tape, Form.get()));
    QStringList shown;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator() || action->objectName().isEmpty() || !action->objectName().startsWith("action")) continue;
      if (action->objectName().contains(QStringLiteral("Key")) || action->objectName() == QLatin1String("actionAbout")) {
        continue;
      }
      shown << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return shown;
  };
  QGuiApplication::clipboard()->clear();
  // On a new window with an empty clipboard there is nothing to type, undo, save or clear, so the
  // four entries are off.
  QCOMPARE(entries(), (QStringList{"Type Clipboard\tCtrl+V (off)", "Undo\tCtrl+Z, Backspace (off)", "Save Tape As…\tCtrl+S (off)",
                                   "Clear Tape (off)"}));
  QGuiApplication::clipboard()->setText(QStringLiteral("JNKZX"));
  Choose(Parts->rgDeCodeMode, 1);
  Type("H");
  QCOMPARE(entries(), (QStringList{"Type Clipboard\tCtrl+V", "Undo Keystroke\tCtrl+Z, Backspace", "Save Tape As…\tCtrl+S", "Clear Tape"}));

  std::unique_ptr<QMenu> menu(Form->ContextMenus().Build(t406::TMenuPlace::Tape, Form.get()));
  // An entry acts once the menu has closed, from the event loop: not at the trigger, at
  // the next turn of the loop (so a fault shows at once, not after a wait).
  menu->findChild<QAction*>(QStringLiteral("actionUndo"))->trigger();
  // The letter is still on the tape: the trigger alone has not acted yet.
  QCOMPARE(Parts->Memo1->Text().size(), 1);
  QCoreApplication::sendPostedEvents();
  QVERIFY(Parts->Memo1->Text().isEmpty());
  menu->findChild<QAction*>(QStringLiteral("actionTypeClipboard"))->trigger();
  QCoreApplication::sendPostedEvents();
  // JNKZX gives HELLO from the start position alone, so this also shows that the undo turned the
  // reels back.
  QCOMPARE(Parts->Memo1->Text(), QStringLiteral("HELLO"));
  menu->findChild<QAction*>(QStringLiteral("actionClearTape"))->trigger();
  QCoreApplication::sendPostedEvents();
  QVERIFY(Parts->Memo1->Text().isEmpty());
  QCOMPARE(entries().at(1), QStringLiteral("Undo Clear Tape\tCtrl+Z, Backspace"));
  // The page's menu has no entry of this group.
  std::unique_ptr<QMenu> page(Form->ContextMenus().Build(t406::TMenuPlace::Page, Form.get()));
  QVERIFY(page->findChild<QAction*>(QStringLiteral("actionUndo")) == nullptr);
}

// Backspace acts at its release, once however long it is held: typing fast, the cap
// still held when Backspace went down strikes first and is the one undone.
void MessagesTest::backspaceUndoesAtItsRelease() {
  Form->show();
  QApplication::setActiveWindow(Form.get());
  QVERIFY(QTest::qWaitForWindowActive(Form.get()));
  Choose(Parts->rgDeCodeMode, 2);
  Console right;
  right.form->show();
  right.parts.rgDeCodeMode->Item(2)->click();
  right.Type("HELLO WORLD");
  // Showing the second window may have taken the activation, and the keys below are meant for the
  // first.
  QApplication::setActiveWindow(Form.get());
  for (const char k : std::string_view("HELLO WORL")) QTest::keyClick(Form.get(), static_cast<Qt::Key>(k == ' ' ? int(Qt::Key_Space) : int(k)));
  QTest::keyPress(Form.get(), Qt::Key_F);
  QTest::keyPress(Form.get(), Qt::Key_Backspace);
  QTest::keyRelease(Form.get(), Qt::Key_F);
  // HELLO WORL prints ten characters and two group spaces, and the F makes 13: it has struck, and
  // the held Backspace has undone nothing yet.
  QCOMPARE(Parts->Memo1->Text().size(), 13);
  for (int i = 0; i < 5; ++i) {
    // The last argument marks the event as an auto-repeat. A held key sends such pairs of release
    // and press, and a repeated release must not be taken for the real one.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(Form.get(), &release);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(Form.get(), &press);
  }
  QCOMPARE(Parts->Memo1->Text().size(), 13);
  QTest::keyRelease(Form.get(), Qt::Key_Backspace);
  // The real release took back the F, so this D completes HELLO WORLD.
  QTest::keyClick(Form.get(), Qt::Key_D);
  COMPARE_STATE(StateOf(*Form), StateOf(*right.form));
}

void MessagesTest::dropTypesTextAndAppliesKeys() {
  auto* sheets = Form->findChild<t406::TKeySheets*>(QStringLiteral("KeySheets"));
  const QString startKey = sheets->CurrentKey();
  Choose(Parts->rgDeCodeMode, 2);
  QMimeData text;
  text.setText(QStringLiteral("HELLO"));
  // A drop goes where the drag entered and was taken.
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form.get(), &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form.get(), &drop);
  QVERIFY(drop.isAccepted());
  QVERIFY(Parts->Memo1->Text().isEmpty());  // typed once the drop has returned
  QCoreApplication::sendPostedEvents();
  QCOMPARE(Parts->Memo1->Text(), QStringLiteral("JNKZX "));
  // The reels must have left the start, or finding them there after the key is dropped would prove
  // nothing.
  QVERIFY(Parts->Machine.Positions() != (std::array<int, 10>{}));

  QMimeData key;
  key.setText(startKey);
  Form->TypeDropped(key);
  QCOMPARE(Parts->Machine.Positions(), (std::array<int, 10>{}));
  // The tape is unchanged, so the key was applied and not typed. It sets the reels but does not
  // clear what has been printed.
  QCOMPARE(Parts->Memo1->Text(), QStringLiteral("JNKZX "));
  QCOMPARE(Form->Session().UndoSteps(), 0u);

  QTemporaryDir dir;
  QFile sheet(dir.filePath(QStringLiteral("key.txt")));
  QVERIFY(sheet.open(QIODevice::WriteOnly));
  // Turns the reels away from the start again, so that the key sheet has something to set back.
  Type("HE");
  sheet.write(("\n\n" + startKey + "\n").toUtf8());
  sheet.close();
  QMimeData file;
  file.setUrls({QUrl::fromLocalFile(sheet.fileName())});
  Form->TypeDropped(file);
  QCOMPARE(Parts->Machine.Positions(), (std::array<int, 10>{}));
  // The six characters from before and the two of HE; nothing of the sheet was typed.
  QCOMPARE(Parts->Memo1->Text().size(), 8);
  QVERIFY(Boxes.empty());

  // Two files at once are neither taken nor typed: which of them would be meant?
  Type("LL");
  const std::array<int, 10> positions = Parts->Machine.Positions();
  QFile other(dir.filePath(QStringLiteral("other.txt")));
  QVERIFY(other.open(QIODevice::WriteOnly));
  other.write("HELLO\n");
  other.close();
  QMimeData two;
  two.setUrls({QUrl::fromLocalFile(sheet.fileName()), QUrl::fromLocalFile(other.fileName())});
  QDragEnterEvent enterTwo(QPoint(20, 20), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
  // Starts the event as refused, so that an acceptance could only come from the window.
  enterTwo.ignore();
  QApplication::sendEvent(Form.get(), &enterTwo);
  QVERIFY(!enterTwo.isAccepted());
  // Called directly, past the refused drag: here too two files change nothing, and no box is
  // shown.
  Form->TypeDropped(two);
  QCOMPARE(Parts->Machine.Positions(), positions);
  QCOMPARE(Parts->Memo1->Text().size(), 10);
  QVERIFY(Boxes.empty());
}

void MessagesTest::keyAppliedForgetsTheHistory() {
  Choose(Parts->rgDeCodeMode, 2);
  Type("HELLO");
  QCOMPARE(Form->Session().UndoSteps(), 5u);
  // Applies the key the machine already has. The history goes even though no setting changes,
  // unlike a mode or reel setting chosen again.
  Form->ApplyKey(t406::KeySettingsOf(Parts->Machine));
  QCOMPARE(Form->Session().UndoSteps(), 0u);
}

// After an undo the signal path view shows the stroke that is now the last one, or
// nothing; a typed text shows its last stroke, as typing it by hand does.
void MessagesTest::signalPathShowsTheStrokeNowLast() {
  auto* path = Form->findChild<t406::TSignalPath*>(QStringLiteral("SignalPath"));
  path->Toggle();
  QVERIFY(path->View() != nullptr);
  // The view's accessible description stands for what it shows, so two views can be compared as
  // text.
  const auto shown = [&] { return path->View()->accessibleDescription(); };
  const QString nothing = shown();
  Choose(Parts->rgDeCodeMode, 2);
  Choose(Parts->rgPrintingMode, 1);
  Type("HELLO");
  // The expected text comes from a second window that types only HELL in the same modes. The
  // lambda is called on the spot, so that window is gone before the test goes on.
  const QString afterHell = [&] {
    Console c;
    c.parts.rgDeCodeMode->Item(2)->click();
    c.parts.rgPrintingMode->Item(1)->click();
    auto* other = c.form->findChild<t406::TSignalPath*>(QStringLiteral("SignalPath"));
    other->Toggle();
    c.Type("HELL");
    return other->View()->accessibleDescription();
  }();
  const QString afterHello = shown();
  // If the two strokes were described alike, the check after Undo could not tell whether the view
  // had changed.
  QVERIFY(afterHello != afterHell);
  Form->Undo();
  QCOMPARE(shown(), afterHell);
  Parts->btnInit10A->click();
  QCOMPARE(shown(), nothing);
  Form->Undo();
  QCOMPARE(shown(), afterHell);
  // Takes back H, E, L and L, the four keys still in the history.
  for (int i = 0; i < 4; ++i) Form->Undo();
  QCOMPARE(shown(), nothing);

  Form->TypeText("HELLO");
  QCOMPARE(shown(), afterHello);
  path->Toggle();
}

// The link's "2" arriving while a long text is struck (the progress dialog runs the event
// loop) strikes after the text, as a stroke of its own.
void MessagesTest::linkStrikeWaitsForTheText() {
  Choose(Parts->rgDeCodeMode, 2);
  const std::string text(200000, 'H');
  bool sent = false;
  t406::SetStrikeProgressSink([&](std::size_t, std::size_t) {
    // Sent from inside TypeText. The flag keeps it to one stroke, and it still holds when the
    // second window below types its long text, because the same sink is called for that one too.
    if (!sent) emit Parts->SocketLink->sbtn2ClickRequested();
    sent = true;
    return true;
  });
  Form->TypeText(text);
  QVERIFY(sent);
  QCOMPARE(Form->UndoText(), QStringLiteral("Undo Keystroke"));
  Console typed;
  typed.parts.rgDeCodeMode->Item(2)->click();
  typed.form->TypeText(text);
  // The order the first window must arrive at: the whole text, then the stroke from the link.
  emit typed.parts.SocketLink->sbtn2ClickRequested();
  COMPARE_STATE(StateOf(*Form), StateOf(*typed.form));
  Form->Undo();
  // With the link's stroke undone, the text is the next step, still in one piece.
  QCOMPARE(Form->UndoText(), QStringLiteral("Undo Typed Text"));
}

// The boxes' words are made without Qt: a character is quoted as a glyph exactly where Qt
// would print one (every assigned code point; the unassigned ones Qt's tables know
// nothing of).
void MessagesTest::boxesShowWhatQtShows() {
  int differ = 0;
  for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
    // Passes over unassigned code points except those that end in FFFE or FFFF: U+0378 is skipped,
    // while U+1FFFE is compared.
    if (QChar::category(ch) == QChar::Other_NotAssigned && (ch & 0xFFFE) != 0xFFFE) continue;
    // Qt counts the blank as printable, but it would be invisible between quotes, so spaces are
    // taken out.
    const bool qtShows = QChar::isPrint(ch) && !QChar::isSpace(ch);
    // Each difference is counted, but no more than five are printed, so a wrong table does not
    // flood the log.
    if (t406::IsVisibleCharacter(ch) != qtShows && ++differ <= 5) {
      qWarning("U+%04X: Qt %s it", static_cast<unsigned>(ch), qtShows ? "shows" : "does not show");
    }
  }
  QCOMPARE(differ, 0);
}

QTEST_MAIN(MessagesTest)
#include "MessagesTest.moc"
