// Keys between the window and t406-cli: a key copied from the window enciphers a
// message in the tool exactly as the window does, and a key list of the tool pastes
// into the window, check groups and all, line by line or opened whole.
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "FileDialogs.h"
#include "KeyListChooser.h"

#include "Form1Fixture.h"
#include "KeyGenerator.h"
#include "KeySheets.h"
#include "KeyString.h"
#include "TapeView.h"

#ifndef T406_CLI_PATH
#error "T406_CLI_PATH must name the built t406-cli"
#endif

namespace {

constexpr const char* kMessage = "MEET ME AT THE OLD MILL AT SEVEN";

QString RunTool(const QStringList& arguments) {
  QProcess tool;
  tool.start(QStringLiteral(T406_CLI_PATH), arguments);
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
    qWarning("t406-cli failed: %s", tool.readAllStandardError().constData());
    return QStringLiteral("(t406-cli failed)");
  }
  return QString::fromUtf8(tool.readAllStandardOutput());
}

}  // namespace

class KeyRoundTripTest : public QObject, public Form1Fixture {
  Q_OBJECT

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  // Window -> string -> tool: the window's key, copied, enciphers and deciphers in the
  // tool as in the window.
  void aCopiedKeyWorksInTheTool() {
    t406::KeySource source(2026);
    for (int k = 0; k < 8; ++k) {
      const t406::TKeySettings key = t406::RandomKey(source);
      Form->ApplyKey(key);
      Sheets()->CopyKey();
      const QString copied = QGuiApplication::clipboard()->text();
      QCOMPARE(copied, QString::fromStdString(t406::KeyString(key)));
      const QString tape = Encipher();
      QCOMPARE(RunTool({"--key", copied, kMessage}), tape + QLatin1Char('\n'));
      QCOMPARE(RunTool({"--key", copied, "--mode", "decipher", tape}), QString::fromLatin1(kMessage) + '\n');
    }
  }

  // Tool -> string -> window: every key of a month's list pastes whole (its number, tab
  // and check group included), copies back as printed, and enciphers as in the tool.
  void aKeyListPastesIntoTheWindow() {
    const QStringList lines = RunTool({"--keygen", "31", "--seed", "1"}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 31);
    for (const QString& line : lines) {
      QGuiApplication::clipboard()->setText(line);
      Sheets()->PasteKey();
      QVERIFY2(Boxes.empty(), qPrintable(Boxes.empty() ? QString() : Boxes[0].text));
      Sheets()->CopyKey();
      QCOMPARE(QGuiApplication::clipboard()->text(), line.mid(line.indexOf('\t') + 1));
      if (&line == &lines.front() || &line == &lines.back()) {
        QCOMPARE(Encipher() + '\n', RunTool({"--key", line, kMessage}));
      }
    }
  }

  // A month's list made by the tool opens in the window: key 12 chosen by its number
  // enciphers HELLO as the tool's --key-file month.txt --key-number 12 does.
  void aMonthsListOpensInTheWindowByNumber() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("month.txt"));
    QFile month(path);
    QVERIFY(month.open(QIODevice::WriteOnly));
    month.write(RunTool({"--keygen", "31", "--seed", "7"}).toUtf8());
    month.close();
    t406::SetFileDialogSink([path](const t406::FileDialogRequest&) { return path; });
    t406::SetKeyChooserSink([](t406::TKeyListChooser& chooser) {
      chooser.show();
      QVERIFY(QTest::qWaitForWindowExposed(&chooser));
      QTest::keyClicks(chooser.NumberEdit(), QStringLiteral("12"));
      QTest::keyClick(chooser.NumberEdit(), Qt::Key_Return);
    });
    Sheets()->OpenKeySheet();
    t406::SetKeyChooserSink({});
    t406::SetFileDialogSink({});
    QVERIFY2(Boxes.empty(), qPrintable(Boxes.empty() ? QString() : Boxes[0].text));
    Choose(Parts->rgDeCodeMode, t406::kEncipher);
    Type("HELLO");
    QCOMPARE(Parts->Memo1->Text() + '\n', RunTool({"--key-file", path, "--key-number", "12", "HELLO"}));
  }

 private:
  t406::TKeySheets* Sheets() const { return Form->findChild<t406::TKeySheets*>(QStringLiteral("KeySheets")); }

  /// Types the message in "Encipher" from the key's positions and gives the tape; the
  /// reels are put back to the key afterwards.
  QString Encipher() {
    const t406::TKeySettings key = t406::KeySettingsOf(Parts->Machine);
    Parts->btnInit10A->click();
    Form->ApplyKey(key);
    Choose(Parts->rgDeCodeMode, t406::kEncipher);
    Type(kMessage);
    const QString tape = Parts->Memo1->Text();
    Form->ApplyKey(key);
    return tape;
  }
};

QTEST_MAIN(KeyRoundTripTest)
#include "KeyRoundTripTest.moc"
