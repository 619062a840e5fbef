// Key lists in the window: a list opened, dropped or pasted shows the chooser of its keys
// by number; the key chosen (by its typed number, or by the keyboard in the table) is
// applied, a cancelled choice changes nothing, and a list that is not whole is refused
// with the line named.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "FileDialogs.h"
#include "Form1Fixture.h"
#include "KeyGenerator.h"
#include "KeyList.h"
#include "KeyListChooser.h"
#include "KeySheets.h"
#include "KeyString.h"
#include "SettingsRecord.h"
#include "TapeView.h"

using t406::TKeySettings;

namespace {

/// A month's list as t406-cli --keygen writes it, the keys kept beside.
struct Month {
  QByteArray lines;
  QByteArray json;
  std::vector<TKeySettings> keys;
};

Month MakeMonth(int count, std::uint64_t seed) {
  Month month;
  t406::KeySource source(seed);
  for (int number = 1; number <= count; ++number) {
    const TKeySettings key = t406::RandomKey(source);
    month.keys.push_back(key);
    month.lines += QByteArray::fromStdString(t406::KeyNumberText(number) + "\t" + t406::KeyString(key) + "\n");
    const nlohmann::ordered_json record{{"number", number},
                                        {"key", t406::KeyString(key)},
                                        {"settings", t406::SettingsRecord(t406::TMachineModes{}, key)}};
    month.json += QByteArray::fromStdString(record.dump() + "\n");
  }
  return month;
}

}  // namespace

class KeyListChooserTest : public QObject, public Form1Fixture {
  Q_OBJECT

 private slots:
  void init() {
    SetUp();
    Folder.emplace();
    QVERIFY(Folder->isValid());
    Shown.clear();
  }
  void cleanup() {
    t406::SetKeyChooserSink({});
    t406::SetFileDialogSink({});
    Folder.reset();
    TearDown();
  }

  // Open Key Sheet… with a month's list, in either form: the chooser shows every key with
  // its number and check group; typing 12 and Enter applies key 12, and only that.
  void anOpenedListAppliesTheKeyChosenByNumber_data() {
    QTest::addColumn<bool>("json");
    QTest::newRow("keygen lines") << false;
    QTest::newRow("keygen json lines") << true;
  }
  void anOpenedListAppliesTheKeyChosenByNumber() {
    QFETCH(bool, json);
    const Month month = MakeMonth(31, 7);
    const QString path = Folder->filePath(QStringLiteral("month.txt"));
    WriteFile(path, json ? month.json : month.lines);
    t406::SetFileDialogSink([path](const t406::FileDialogRequest&) { return path; });
    Choose(Parts->rgDeCodeMode, t406::kEncipher);
    Type("AB");
    const QString tape = Parts->Memo1->Text();
    ChooseByTyping("12");
    Sheets()->OpenKeySheet();
    QCOMPARE(Shown.size(), std::size_t{1});
    QCOMPARE(Shown[0].rows, 31);
    QCOMPARE(Shown[0].firstRow, QStringList({"01", QString::fromStdString(t406::KeyString(month.keys[0])).right(5),
                                             QString::fromStdString(t406::KeyString(month.keys[0]))}));
    QVERIFY2(Shown[0].prompt.contains(QStringLiteral("The key sheet \"%1\" holds 31 keys (numbers 01 to 31)").arg(path)),
             qPrintable(Shown[0].prompt));
    QCOMPARE(t406::KeySettingsOf(Parts->Machine), month.keys[11]);
    QCOMPARE(Parts->Memo1->Text(), tape);
    QVERIFY(Boxes.empty());
  }

  // Cancel, or a number the list does not hold, applies nothing and shows no box.
  void aCancelledChoiceChangesNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("cancel") << QString();
    QTest::newRow("a number not in the list") << QStringLiteral("32");
  }
  void aCancelledChoiceChangesNothing() {
    QFETCH(QString, typed);
    const Month month = MakeMonth(31, 7);
    const QString path = Folder->filePath(QStringLiteral("month.txt"));
    WriteFile(path, month.lines);
    ChooseByTyping(typed);
    QVERIFY(!Sheets()->OpenKeySheetFile(path));
    QCOMPARE(Shown.size(), std::size_t{1});
    QVERIFY(!Shown[0].okEnabled);
    QCOMPARE(t406::KeySettingsOf(Parts->Machine), TKeySettings{});
    QVERIFY(Boxes.empty());
  }

  // Without a mouse: the number box has the focus, Tab goes to the table, Down moves from
  // key to key and Enter applies the key under the cursor. Every part is named for a
  // screen reader.
  void theChooserWorksByKeyboardAndIsNamed() {
    const Month month = MakeMonth(5, 3);
    t406::SetKeyChooserSink([this](t406::TKeyListChooser& chooser) {
      chooser.show();
      QVERIFY(QTest::qWaitForWindowActive(&chooser));
      QCOMPARE(QApplication::focusWidget(), chooser.NumberEdit());
      QCOMPARE(QAccessible::queryAccessibleInterface(chooser.NumberEdit())->text(QAccessible::Name), QStringLiteral("Key number"));
      QCOMPARE(QAccessible::queryAccessibleInterface(chooser.Table())->text(QAccessible::Name), QStringLiteral("Keys of the list"));
      QTest::keyClicks(chooser.NumberEdit(), QStringLiteral("2"));
      QCOMPARE(chooser.Chosen()->number, 2);
      QTest::keyClick(chooser.NumberEdit(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), chooser.Table());
      QTest::keyClick(chooser.Table(), Qt::Key_Down);
      QTest::keyClick(chooser.Table(), Qt::Key_Down);
      QCOMPARE(chooser.Chosen()->number, 4);
      QCOMPARE(chooser.NumberEdit()->text(), QStringLiteral("04"));
      QTest::keyClick(chooser.Table(), Qt::Key_Return);
      QVERIFY(!chooser.isVisible());
    });
    QGuiApplication::clipboard()->setText(QString::fromUtf8(month.lines));
    Sheets()->PasteKey();
    QCOMPARE(t406::KeySettingsOf(Parts->Machine), month.keys[3]);
    QVERIFY(Boxes.empty());
  }

  // A list dropped on the window as a file or as text goes through the chooser too; it is
  // never typed.
  void aDroppedListShowsTheChooser_data() {
    QTest::addColumn<bool>("asFile");
    QTest::newRow("file") << true;
    QTest::newRow("text") << false;
  }
  void aDroppedListShowsTheChooser() {
    QFETCH(bool, asFile);
    const Month month = MakeMonth(10, 9);
    QMimeData data;
    if (asFile) {
      const QString path = Folder->filePath(QStringLiteral("dropped.txt"));
      WriteFile(path, month.json);
      data.setUrls({QUrl::fromLocalFile(path)});
    } else {
      data.setText(QString::fromUtf8(month.lines));
    }
    ChooseByTyping("7");
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &drop);
    QTRY_COMPARE(t406::KeySettingsOf(Parts->Machine), month.keys[6]);
    QCOMPARE(Shown.size(), std::size_t{1});
    QVERIFY(Parts->Memo1->Text().isEmpty());
    QVERIFY(Boxes.empty());
  }

  // A list with a fault is refused whole before any chooser, the line named; a list's key
  // of the 3K series is refused after it is chosen.
  void aFaultyListIsRefusedWithItsLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("message");
    const Month month = MakeMonth(3, 1);
    const QByteArray second = month.lines.split('\n')[1] + '\n';
    QTest::newRow("a number twice") << month.lines + second << QString()
                                    << "The key sheet \"%1\" was not applied: line 4: key 02 stands twice (first on line 2).";
    QTest::newRow("a line that is not a key") << month.lines + "HELLO\n" << QString()
                                              << "The key sheet \"%1\" was not applied: line 4: series: must be 6K or 3K";
    QByteArray threeK = month.lines;
    threeK.replace("02\t6K", "02\t3K");
    threeK = threeK.left(threeK.indexOf("02\t3K")) + threeK.mid(threeK.indexOf("02\t3K")).replace(" = ", "\n").split('\n')[0] + "\n";
    QTest::newRow("a 3K key chosen") << threeK << QStringLiteral("2")
                                     << "Key 02 of the key sheet \"%1\" was not applied: the key is for the 3K reel series";
  }
  void aFaultyListIsRefusedWithItsLine() {
    QFETCH(QByteArray, content);
    QFETCH(QString, choose);
    QFETCH(QString, message);
    const QString path = Folder->filePath(QStringLiteral("list.txt"));
    WriteFile(path, content);
    ChooseByTyping(choose);
    QVERIFY(!Sheets()->OpenKeySheetFile(path));
    QCOMPARE(Shown.size(), std::size_t{choose.isEmpty() ? 0u : 1u});
    QCOMPARE(Boxes.size(), std::size_t{1});
    QVERIFY2(Boxes[0].text.startsWith(message.arg(path)), qPrintable(Boxes[0].text));
    QCOMPARE(t406::KeySettingsOf(Parts->Machine), TKeySettings{});
  }

  // A list far longer than a single key sheet may be (1 MB) opens, and its last key is
  // chosen; a single key padded past 1 MB is still refused.
  void aLongListOpensButALongKeyDoesNot() {
    const Month month = MakeMonth(9000, 5);
    QVERIFY(month.lines.size() > (1 << 20));
    const QString path = Folder->filePath(QStringLiteral("year.txt"));
    WriteFile(path, month.lines);
    ChooseByTyping("9000");
    QVERIFY(Sheets()->OpenKeySheetFile(path));
    QCOMPARE(t406::KeySettingsOf(Parts->Machine), month.keys.back());
    const QString padded = Folder->filePath(QStringLiteral("padded.txt"));
    WriteFile(padded, QByteArray::fromStdString(t406::KeyString(month.keys[0])) + QByteArray(1 << 20, ' '));
    QVERIFY(!Sheets()->OpenKeySheetFile(padded));
    QCOMPARE(Boxes.size(), std::size_t{1});
    QVERIFY2(Boxes[0].text.contains(QStringLiteral("larger than a key sheet can be (1 MB)")), qPrintable(Boxes[0].text));
  }

 private:
  /// What the chooser showed when it opened.
  struct ShownChooser {
    int rows = 0;
    QStringList firstRow;
    QString prompt;
    bool okEnabled = false;
  };

  /// Answers the chooser as the operator does who types a number and presses Enter; an
  /// empty number cancels.
  void ChooseByTyping(const QString& number) {
    t406::SetKeyChooserSink([this, number](t406::TKeyListChooser& chooser) {
      ShownChooser shown;
      const QAbstractItemModel* model = chooser.Table()->model();
      shown.rows = model->rowCount();
      for (int column = 0; column < model->columnCount(); ++column) {
        shown.firstRow << model->index(0, column).data().toString();
      }
      const QList<QLabel*> labels = chooser.findChildren<QLabel*>();
      shown.prompt = labels.isEmpty() ? QString() : labels.front()->text();
      chooser.show();
      QVERIFY(QTest::qWaitForWindowExposed(&chooser));
      QTest::keyClicks(chooser.NumberEdit(), number);
      shown.okEnabled = chooser.Buttons()->button(QDialogButtonBox::Ok)->isEnabled();
      Shown.push_back(shown);
      if (number.isEmpty()) {
        QTest::keyClick(chooser.NumberEdit(), Qt::Key_Escape);
      } else {
        QTest::keyClick(chooser.NumberEdit(), Qt::Key_Return);
      }
      if (chooser.isVisible()) chooser.reject();
    });
  }

  t406::TKeySheets* Sheets() const { return Form->findChild<t406::TKeySheets*>(QStringLiteral("KeySheets")); }

  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
  }

  std::optional<QTemporaryDir> Folder;
  std::vector<ShownChooser> Shown;
};

QTEST_MAIN(KeyListChooserTest)
#include "KeyListChooserTest.moc"
