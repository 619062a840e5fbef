// Form1 at work: the start state, keystrokes, the selectors' handlers, the rotor phase
// reset, the counter resets and the error box.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <stdexcept>

#include "CipherReelView.h"
#include "Form1Fixture.h"
#include "TCounterLabel.h"
#include "TFilledShape.h"
#include "SocketLink.h"
#include "TapeView.h"

using t406::TForm1;

Q_DECLARE_METATYPE(std::optional<t406::VersionRecord>)

class Form1BehaviourTest : public QObject, public Form1Fixture {
  Q_OBJECT

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void startState() {
    QCOMPARE(Parts->rgDeCodeMode->ItemIndex(), 0);
    QCOMPARE(Parts->rgPrintingMode->ItemIndex(), 0);
    QCOMPARE(Parts->rgGroups5Mode->ItemIndex(), 1);
    QCOMPARE(Parts->rgMode30_10->ItemIndex(), 0);
    QCOMPARE(Parts->rgSpecialMode->ItemIndex(), 0);
    QCOMPARE(Parts->lblCount->text(), QStringLiteral("000"));
    QCOMPARE(Parts->lblCount5->text(), QStringLiteral("0"));
    QVERIFY(Parts->Memo1->Text().isEmpty());
    QVERIFY(Parts->Printer.Tape().empty());
    QVERIFY(!Parts->Printer.GetFigureShift());
    QCOMPARE(Parts->Machine.GetModeIndex(), 0);
    QCOMPARE(Form->windowTitle(), QStringLiteral("Tolvan T406-8B        version: 1.0.6"));
    QVERIFY(Boxes.empty());
    // Every cap is live, sbtn_2 (stored dead) and the space bar included.
    QCOMPARE(Parts->KeyboardPanel->Caps().size(), std::size_t{31});
    for (t406::TMySpeedButton* cap : Parts->KeyboardPanel->Caps()) QVERIFY2(cap->GetEnablePress(), qPrintable(cap->objectName()));
  }

  void keyEnabling_data() {
    QTest::addColumn<int>("deCodeMode");
    QTest::addColumn<int>("mode30_10");
    QTest::addColumn<int>("specialMode");
    QTest::addColumn<bool>("deCodeModeFirst");
    QTest::addColumn<QString>("live");
    const QString all = QString::fromLatin1(t406::LetterPrintTable.data(), 31);
    struct Row {
      const char* name;
      int deCodeMode;
      int mode30_10;
      int specialMode;
      QString live;
    };
    const Row rows[] = {
        {"plain text, 30 letters", 0, 0, 0, all},
        {"plain text, 10 numerals", 0, 1, 0, all},
        {"encipher, 30 letters", 2, 0, 0, QString(all).remove(QLatin1Char('2'))},
        {"encipher, 30 letters, LAT", 2, 0, 1, QString(all).remove(QLatin1Char('2'))},
        {"decipher, 30 letters", 1, 0, 0, QString(all).remove(QLatin1Char(' '))},
        {"decipher, 10 numerals", 1, 1, 0, QStringLiteral("FAUZGHNEQI")},
        {"encipher, 10 numerals, LAT", 2, 1, 1, QStringLiteral("FAUZGHNEQI")},
    };
    // Each selector's handler must update the caps: whichever is chosen last decides.
    for (const Row& row : rows) {
      for (const bool deCodeModeFirst : {true, false}) {
        QTest::addRow("%s, %s first", row.name, deCodeModeFirst ? "Ciphering Mode" : "Character Mode")
            << row.deCodeMode << row.mode30_10 << row.specialMode << deCodeModeFirst << row.live;
      }
    }
  }
  // The selectors' handlers make live exactly the caps of the enable row in force.
  void keyEnabling() {
    QFETCH(int, deCodeMode);
    QFETCH(int, mode30_10);
    QFETCH(int, specialMode);
    QFETCH(bool, deCodeModeFirst);
    QFETCH(QString, live);
    if (deCodeModeFirst) {
      Choose(Parts->rgDeCodeMode, deCodeMode);
      Choose(Parts->rgMode30_10, mode30_10);
    } else {
      Choose(Parts->rgMode30_10, mode30_10);
      Choose(Parts->rgDeCodeMode, deCodeMode);
    }
    Choose(Parts->rgSpecialMode, specialMode);
    for (const char letter : t406::LetterPrintTable) {
      if (letter == 0) break;
      QCOMPARE(Cap(letter)->GetEnablePress(), live.contains(QLatin1Char(letter)));
    }
  }

  // A PC key reaches its cap through the window's key preview and strikes at its release.
  void pcKeyStrikesItsCap() {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(Form.get(), Qt::Key_H);
    QTest::keyClick(Form.get(), Qt::Key_Q);
    Choose(Parts->rgDeCodeMode, 2);
    QTest::keyClick(Form.get(), Qt::Key_Q);  // sbtn_2 is dead in Encipher
    QTest::keyClick(Form.get(), Qt::Key_H);
    QCOMPARE(Parts->Memo1->Text(), QStringLiteral("H2J"));
  }

  // With the focus on the tape, Ctrl with a mapped key strikes no cap: Ctrl+A selects the
  // whole tape and Ctrl+C copies it, the tape, the reels and the counters as they were.
  void ctrlKeysOnTheTapeStrikeNothing() {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Choose(Parts->rgDeCodeMode, t406::kEncipher);
    Type("HELLO");
    const std::array<int, 10> positions = Parts->Machine.Positions();
    const QString counters = Parts->lblCount->text() + Parts->lblCount5->text();
    QGuiApplication::clipboard()->clear();
    Parts->Memo1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Parts->Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Parts->Memo1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Parts->Memo1->Text(), QStringLiteral("JNKZX "));
    QCOMPARE(Parts->Memo1->SelectedText(), Parts->Memo1->Text());
    QCOMPARE(QGuiApplication::clipboard()->text(), Parts->Memo1->Text());
    QCOMPARE(Parts->Machine.Positions(), positions);
    QCOMPARE(Parts->lblCount->text() + Parts->lblCount5->text(), counters);
    QCOMPARE(QApplication::focusWidget(), Parts->Memo1);
  }

  // Clicking a cap leaves the focus where it was.
  void capsTakeNoFocus() {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Parts->btnInit10A->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(Cap('H'), Qt::LeftButton);
    QCOMPARE(Parts->Memo1->Text(), QStringLiteral("H"));
    QCOMPARE(QApplication::focusWidget(), Parts->btnInit10A);
    for (t406::TMySpeedButton* cap : Parts->KeyboardPanel->Caps()) QCOMPARE(cap->focusPolicy(), Qt::NoFocus);
  }

  void linkStrikesSbtn2_data() {
    QTest::addColumn<int>("deCodeMode");
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("letters");
    // Plain text prints the cap's own letter. Enciphered from the start positions, key 29
    // leaves the stack as key 2, D (as the space bar would, which is coded as key 29).
    QTest::newRow("plain text") << 0 << true << "2" << "0";
    QTest::newRow("encipher, where the cap is dead") << 2 << false << "D" << "1";
  }
  // The link's "2" clicks sbtn_2 directly: it strikes that cap, even where it is dead.
  void linkStrikesSbtn2() {
    QFETCH(int, deCodeMode);
    QFETCH(bool, live);
    QFETCH(QString, tape);
    QFETCH(QString, letters);
    Choose(Parts->rgDeCodeMode, deCodeMode);
    QCOMPARE(Cap('2')->GetEnablePress(), live);
    emit Parts->SocketLink->sbtn2ClickRequested();
    QCOMPARE(Parts->Memo1->Text(), tape);
    QCOMPARE(Parts->lblCount5->text(), letters);
    // Reel 2's own pin holds the even chain, reel 7's the odd one: reels 2, 7 and 9 step.
    const std::array<int, 10> stepped{0, 29, 0, 0, 0, 0, 1, 0, 1, 0};
    const std::array<int, 10> start{};
    QCOMPARE(Parts->Machine.Positions(), deCodeMode == 0 ? start : stepped);
  }

  // Every reel has the start settings, at position 0, and its view shows them.
  void reelsStartAtPositionZero() {
    for (int n = 1; n <= 10; ++n) {
      const t406::TCipherReel& reel = Parts->Machine.Reel(n);
      QCOMPARE(reel.GetIndexActCipher(), 0);
      QCOMPARE(reel.GetReelSeries(), t406::p6K);
      QCOMPARE(reel.GetIndexReelName(), n - 1);
      QCOMPARE(reel.GetIndexWiringMazeModulName(), n - 1);
      QCOMPARE(reel.GetWiringMazeModulSide(), 1);
      QCOMPARE(reel.GetDirection(), n % 2 == 1 ? t406::pDown : t406::pUp);
      t406::TCipherReelView* view = Parts->CipherReelViews[static_cast<std::size_t>(n - 1)];
      QCOMPARE(&view->Reel(), &reel);
      QCOMPARE(view->CipherViews()[3]->text(), QStringLiteral("А"));
      QCOMPARE(view->GetBevelKind(), t406::bkTile);
    }
  }

  void caption_data() {
    QTest::addColumn<std::optional<t406::VersionRecord>>("record");
    QTest::addColumn<QString>("caption");
    t406::VersionRecord other;
    other.fileVersion = {12, 345, 6, 7};
    QTest::newRow("12.345.6.7") << std::optional(other) << QStringLiteral("Tolvan T406-8B        version: 12.345.6");
    QTest::newRow("no record") << std::optional<t406::VersionRecord>()
                               << QStringLiteral("Tolvan T406-8B        version: ??.??.??.??");
  }
  void caption() {
    QFETCH(std::optional<t406::VersionRecord>, record);
    QFETCH(QString, caption);
    const TForm1 form(record);
    QCOMPARE(form.windowTitle(), caption);
    QCOMPARE(form.GetVersionText(), caption.mid(31));
  }

  void keystrokes_data() {
    QTest::addColumn<int>("deCodeMode");
    QTest::addColumn<int>("printingMode");
    QTest::addColumn<int>("groups5Mode");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("letters");
    QTest::newRow("encipher, groups on") << 2 << 0 << 1 << "HELLO WORLD" << "JNKZX E8L5U A" << "002" << "1";
    QTest::newRow("encipher, groups off") << 2 << 0 << 0 << "HELLO WORLD" << "JNKZXE8L5UA" << "002" << "1";
    QTest::newRow("decipher restores") << 1 << 0 << 1 << "JNKZXE8L5UA" << "HELLO WORLD" << "002" << "1";
    QTest::newRow("decipher in mixed print") << 1 << 1 << 1 << "ECXKFD8ZRF" << "ROOM 12A" << "001" << "3";
    QTest::newRow("plain text in mixed print") << 0 << 1 << 1 << "AB7WE5C D" << "AB12C D" << "000" << "0";
  }
  void keystrokes() {
    QFETCH(int, deCodeMode);
    QFETCH(int, printingMode);
    QFETCH(int, groups5Mode);
    QFETCH(QString, keys);
    QFETCH(QString, tape);
    QFETCH(QString, groups);
    QFETCH(QString, letters);
    Choose(Parts->rgDeCodeMode, deCodeMode);
    Choose(Parts->rgPrintingMode, printingMode);
    Choose(Parts->rgGroups5Mode, groups5Mode);
    Type(keys.toStdString());
    QCOMPARE(Parts->Memo1->Text(), tape);
    QCOMPARE(Parts->lblCount->text(), groups);
    QCOMPARE(Parts->lblCount5->text(), letters);
  }

  // Plain text prints and nothing steps; a coded key prints first and then steps.
  void plainTextStepsNothingCodingSteps() {
    Type("HELLO");
    QCOMPARE(Parts->Machine.Positions(), (std::array<int, 10>{}));
    Choose(Parts->rgDeCodeMode, 2);
    const std::array<int, 10> before = Parts->Machine.Positions();
    Type("H");
    QVERIFY(Parts->Machine.Positions() != before);
    QCOMPARE(Parts->Memo1->Text(), QStringLiteral("HELLOJ"));
  }

  // The tape on screen shows exactly what the printer holds, decoded from code page 1250.
  void tapeShowsThePrintersBytes() {
    Choose(Parts->rgDeCodeMode, 2);
    Choose(Parts->rgPrintingMode, 2);
    Choose(Parts->rgMode30_10, 1);
    Type("FAUZGHNEQI");
    QCOMPARE(Parts->Printer.Tape(), std::string("\x2B\xC4\x2B\xC4\x2C\x20\x37\xD8\x35\x37\x8E\x20"));
    QCOMPARE(Parts->Memo1->Text(), QStringLiteral("+Ä+Ä, 7Ř57Ž "));
  }

  void modeHandlers_data() {
    QTest::addColumn<int>("mode30_10");
    QTest::addColumn<int>("specialMode");
    QTest::addColumn<int>("modeIndex");
    QTest::newRow("30 letters, RUS") << 0 << 0 << 0;
    QTest::newRow("30 letters, LAT") << 0 << 1 << 1;
    QTest::newRow("10 numerals, RUS") << 1 << 0 << 2;
    QTest::newRow("10 numerals, LAT") << 1 << 1 << 2;
  }
  void modeHandlers() {
    QFETCH(int, mode30_10);
    QFETCH(int, specialMode);
    QFETCH(int, modeIndex);
    Choose(Parts->rgSpecialMode, specialMode);
    Choose(Parts->rgMode30_10, mode30_10);
    QCOMPARE(Parts->Machine.GetModeIndex(), modeIndex);
    // The other order reaches the same mode index.
    Choose(Parts->rgMode30_10, 0);
    Choose(Parts->rgSpecialMode, 1 - specialMode);
    Choose(Parts->rgMode30_10, mode30_10);
    Choose(Parts->rgSpecialMode, specialMode);
    QCOMPARE(Parts->Machine.GetModeIndex(), modeIndex);
  }

  // A choice by program raises no handler: the mode index waits for the operator.
  void programChoiceRaisesNoHandler() {
    Parts->rgMode30_10->SetItemIndex(1);
    QCOMPARE(Parts->Machine.GetModeIndex(), 0);
    Choose(Parts->rgSpecialMode, 0);
    QCOMPARE(Parts->Machine.GetModeIndex(), 2);
  }

  void latinModeCountsTheStar() {
    Choose(Parts->rgDeCodeMode, 2);
    Choose(Parts->rgSpecialMode, 1);
    Type("CAB");
    QCOMPARE(Parts->Memo1->Text(), QStringLiteral("*75"));
    QCOMPARE(Parts->lblCount5->text(), QStringLiteral("3"));
  }

  // "Rotor Phase AAAAA AAAAA" sets the positions to 0, resets the counters and clears the
  // tape; the selectors, the reel settings, the mode index and a figure shift stay.
  void rotorPhaseReset() {
    Choose(Parts->rgPrintingMode, 1);
    Type("7");
    QVERIFY(Parts->Printer.GetFigureShift());
    Choose(Parts->rgDeCodeMode, 2);
    Choose(Parts->rgSpecialMode, 1);
    Choose(Parts->rgGroups5Mode, 0);
    Parts->Machine.Reel(3).SetOuterRimShift(4);
    Type("HELLOWORLDHELLO");
    QVERIFY(Parts->Machine.Positions() != (std::array<int, 10>{}));
    QVERIFY(!Parts->Memo1->Text().isEmpty());
    QCOMPARE(Parts->lblCount->text(), QStringLiteral("003"));

    Parts->btnInit10A->click();

    QCOMPARE(Parts->Machine.Positions(), (std::array<int, 10>{}));
    for (t406::TCipherReelView* view : Parts->CipherReelViews) QCOMPARE(view->CipherViews()[3]->text(), QStringLiteral("А"));
    QCOMPARE(Parts->lblCount->text(), QStringLiteral("000"));
    QCOMPARE(Parts->lblCount5->text(), QStringLiteral("0"));
    QVERIFY(Parts->Memo1->Text().isEmpty());
    QVERIFY(Parts->Printer.Tape().empty());
    QCOMPARE(Parts->rgDeCodeMode->ItemIndex(), 2);
    QCOMPARE(Parts->rgPrintingMode->ItemIndex(), 1);
    QCOMPARE(Parts->rgGroups5Mode->ItemIndex(), 0);
    QCOMPARE(Parts->rgSpecialMode->ItemIndex(), 1);
    QCOMPARE(Parts->Machine.GetModeIndex(), 1);
    QCOMPARE(Parts->Machine.Reel(3).GetOuterRimShift(), 4);
    QCOMPARE(Parts->Machine.Reel(3).GetIndexReelName(), 2);
    QVERIFY(Parts->Printer.GetFigureShift());
  }

  // After the reset the machine codes as from a fresh start.
  void resetCodesAsAtStart() {
    Choose(Parts->rgDeCodeMode, 2);
    Type("QQQQQQQ");
    Parts->btnInit10A->click();
    Type("HELLO WORLD");
    QCOMPARE(Parts->Memo1->Text(), QStringLiteral("JNKZX E8L5U A"));
  }

  void counterReset_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    for (const char* control : {"lblCount", "lblCount5", "Shape1"}) {
      for (const auto& [button, name] : {std::pair{Qt::LeftButton, "left"}, std::pair{Qt::RightButton, "right"},
                                         std::pair{Qt::MiddleButton, "middle"}}) {
        QTest::addRow("%s, %s button", control, name) << QString::fromLatin1(control) << button;
      }
    }
  }
  void counterReset() {
    QFETCH(QString, control);
    QFETCH(Qt::MouseButton, button);
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    Choose(Parts->rgPrintingMode, 1);
    Type("7");
    Choose(Parts->rgDeCodeMode, 2);
    Type("HELLOWORLDHE");
    QCOMPARE(Parts->lblCount->text(), QStringLiteral("002"));
    QCOMPARE(Parts->lblCount5->text(), QStringLiteral("2"));
    const QString tape = Parts->Memo1->Text();
    auto* target = Form->findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    QTest::mousePress(target, button, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(Parts->lblCount->text(), QStringLiteral("000"));
    QCOMPARE(Parts->lblCount5->text(), QStringLiteral("0"));
    QCOMPARE(Parts->Printer.GetGroupCount(), 0);
    QCOMPARE(Parts->Printer.GetLetterCount(), 0);
    QCOMPARE(Parts->Memo1->Text(), tape);
    QVERIFY(Parts->Printer.GetFigureShift());
    QTest::mouseRelease(target, button, Qt::NoModifier, QPoint(3, 3));
  }

  // The counters go on from 0 after a reset, and the tape keeps its text.
  void countingGoesOnAfterAReset() {
    Choose(Parts->rgDeCodeMode, 2);
    Type("HELLOWO");
    Form->lblCountMouseDown(Parts->lblCount, Qt::LeftButton);
    Type("RLD");
    QCOMPARE(Parts->lblCount5->text(), QStringLiteral("3"));
    QCOMPARE(Parts->lblCount->text(), QStringLiteral("000"));
    QCOMPARE(Parts->Memo1->Text().size(), 11);
  }

  void errorBox_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("runtime error") << 0 << QStringLiteral("Reel 11 does not exist.");
    QTest::newRow("logic error") << 1 << QStringLiteral("Position out of range.");
    QTest::newRow("not a std::exception") << 2 << QStringLiteral("Unknown error.");
  }
  // An error raised in a handler is shown in the critical box and the program goes on.
  void errorBox() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    Form->Guarded([&] {
      if (kind == 0) throw std::runtime_error(text.toStdString());
      if (kind == 1) throw std::out_of_range(text.toStdString());
      throw 42;
    });
    QCOMPARE(Boxes.size(), std::size_t{1});
    QCOMPARE(Boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(Boxes[0].title, QStringLiteral("Tolvan T406-8B"));
    QCOMPARE(Boxes[0].text, text);
    Type("AB");
    QCOMPARE(Parts->Memo1->Text(), QStringLiteral("AB"));
  }

  void handlerWithoutErrorShowsNoBox() {
    bool ran = false;
    Form->Guarded([&] { ran = true; });
    QVERIFY(ran);
    QVERIFY(Boxes.empty());
  }

  // The link's boxes come through the window's message box.
  void linkStateIsShownInAMessageBox() {
    Parts->Button4->click();
    QCOMPARE(Boxes.size(), std::size_t{1});
    QCOMPARE(Boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(Boxes[0].title, QStringLiteral("Tolvan T406-8B"));
    QCOMPARE(Boxes[0].text, QStringLiteral("F"));
  }

  // A connected client reports "T"; closing the window with it connected shows nothing.
  void closingWithAConnectedClientShowsNoBox() {
    QTcpServer peer;
    QVERIFY(peer.listen(QHostAddress::LocalHost, 0));
    Parts->SocketLink->SetPort(peer.serverPort());
    Parts->Button1->click();
    QVERIFY(peer.waitForNewConnection(5000));
    QTRY_COMPARE(Parts->SocketLink->ClientSocket1().state(), QAbstractSocket::ConnectedState);
    Parts->Button4->click();
    Parts.reset();
    Form.reset();
    QCOMPARE(Boxes.size(), std::size_t{1});
    QCOMPARE(Boxes[0].text, QStringLiteral("T"));
  }

  void badAddressShowsError() {
    Parts->edDestAddr->setText(QStringLiteral("no.such.host"));
    Parts->Button1->click();
    QCOMPARE(Boxes.size(), std::size_t{1});
    QCOMPARE(Boxes[0].text, QStringLiteral("error"));
  }
};

QTEST_MAIN(Form1BehaviourTest)
#include "Form1BehaviourTest.moc"
