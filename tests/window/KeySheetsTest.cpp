// Key sheets in the window: a key applied through the reels' writers (views, shift
// colours), copied and pasted through the clipboard and the context menu, opened and
// saved as files, and refused whole with one error box.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QTemporaryDir>
#include <QTest>

#include "CipherReelView.h"
#include "FileDialogs.h"
#include "Form1Fixture.h"
#include "KeyGenerator.h"
#include "KeySheets.h"
#include "KeyString.h"
#include "PipeWriter.h"
#include "ReelComboBox.h"
#include "ReelLook.h"
#include "TapeView.h"

using t406::TKeySettings;

namespace {

const QString kAlphabet = QString::fromUtf8("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЫЬЮЯЙ");
const QString kStartKey =
    QString::fromUtf8("6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA8");

QString KeyText(const TKeySettings& key) { return QString::fromStdString(t406::KeyString(key)); }

}  // namespace

class KeySheetsTest : public QObject, public Form1Fixture {
  Q_OBJECT

 private slots:
  void init() {
    SetUp();
    Folder.emplace();
    QVERIFY(Folder->isValid());
  }
  void cleanup() {
    ClosePopups();
    t406::SetFileDialogSink({});
    Folder.reset();
    TearDown();
  }

  // Every reel takes its settings and position through its writers: the machine, the
  // settings boxes and the letter windows follow, and the shift boxes are red where
  // the two shifts differ and white where they match. The modes, counters and tape stay.
  void aKeySetsEveryReelAndNothingElse() {
    Choose(Parts->rgDeCodeMode, t406::kEncipher);
    Choose(Parts->rgPrintingMode, t406::kMixed);
    Type("HELLO");
    const QString tape = Parts->Memo1->Text();
    const QString counters = Parts->lblCount->text() + Parts->lblCount5->text();
    t406::KeySource source(11);
    for (int k = 0; k < 5; ++k) {
      const TKeySettings key = t406::RandomKey(source);
      Form->ApplyKey(key);
      QCOMPARE(t406::KeySettingsOf(Parts->Machine), key);
      for (int n = 0; n < t406::kReelCount; ++n) {
        const t406::TCipherReelView* view = Parts->CipherReelViews[n];
        const t406::ReelSetting& reel = key.reels[n];
        QCOMPARE(view->CBoxReelName()->currentIndex(), reel.type);
        QCOMPARE(view->CBoxMazeModulName()->currentIndex(), reel.maze);
        QCOMPARE(view->CBoxMazeModulSide()->currentIndex(), reel.side - 1);
        QCOMPARE(view->CBoxOuterRimShift()->currentIndex(), reel.rim);
        QCOMPARE(view->CBoxWiringMazeShift()->currentIndex(), reel.shift);
        QCOMPARE(view->CipherViews()[3]->text(), kAlphabet.at(key.positions[n]));
        const QColor shifts = reel.rim == reel.shift ? t406::kEqualShiftsColour : t406::kUnequalShiftsColour;
        QCOMPARE(view->CBoxOuterRimShift()->BoxColour(), shifts);
        QCOMPARE(view->CBoxWiringMazeShift()->BoxColour(), shifts);
      }
      QCOMPARE(Parts->rgDeCodeMode->ItemIndex(), int(t406::kEncipher));
      QCOMPARE(Parts->rgPrintingMode->ItemIndex(), int(t406::kMixed));
      QCOMPARE(Parts->Memo1->Text(), tape);
      QCOMPARE(Parts->lblCount->text() + Parts->lblCount5->text(), counters);
    }
    QVERIFY(Boxes.empty());
  }

  // What the window enciphers after a key is what the machine library enciphers from it.
  void typingAfterAKeyEnciphersFromIt() {
    t406::KeySource source(12);
    const TKeySettings key = t406::RandomKey(source);
    Form->ApplyKey(key);
    Choose(Parts->rgDeCodeMode, t406::kEncipher);
    Type("ATTACK AT DAWN");
    t406::TCipherMachine machine;
    machine.ApplyStartSettings();
    t406::ApplyKeySettings(machine, key);
    t406::TPrinter printer;
    for (const char letter : std::string_view("ATTACK AT DAWN")) {
      machine.BitBtn12Click(KeyOf(letter), t406::kEncipher, [&](std::int16_t v) {
        printer.PrintResult(v, t406::kEncipher, t406::kLetters, t406::kGroupsOn);
      });
    }
    QCOMPARE(Parts->Memo1->Text(), QString::fromStdString(printer.Tape()));
  }

  // The page's menu, opened by a right click and clicked with the mouse: Copy Key puts
  // the canonical key on the clipboard, Paste Key applies the key on it.
  void copyAndPasteThroughThePagesMenu() {
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QGuiApplication::clipboard()->clear();
    ChooseFromPageMenu("Copy Key");
    QCOMPARE(QGuiApplication::clipboard()->text(), kStartKey);
    t406::KeySource source(13);
    const TKeySettings key = t406::RandomKey(source);
    QGuiApplication::clipboard()->setText(QStringLiteral("07\t") + KeyText(key) + QLatin1Char('\n'));
    ChooseFromPageMenu("Paste Key");
    QCOMPARE(t406::KeySettingsOf(Parts->Machine), key);
    ChooseFromPageMenu("Copy Key");
    QCOMPARE(QGuiApplication::clipboard()->text(), KeyText(key));
    QVERIFY(Boxes.empty());
  }

  // A text that is not a key the window takes shows one error box saying why, and
  // changes nothing.
  void aBadKeyChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString start = kStartKey.left(kStartKey.indexOf(QLatin1Char('=')) - 1);
    QTest::newRow("side 3") << QString(start).replace(23, 1, QLatin1Char('3'))
                            << "The key on the clipboard was not applied: reel 4: side must be 1 or 2, found 3.";
    QTest::newRow("latin look-alike") << QString(start).replace(3, 1, QLatin1Char('A'))
                                      << "reel 1: type A is a Latin letter";
    QTest::newRow("wrong check group") << start + " = ULRA9" << "check group: the key gives ULRA8, found ULRA9";
    QTest::newRow("3K") << QString(start).replace(0, 2, QStringLiteral("3K"))
                        << "the key is for the 3K reel series, and this window's reels are the 6K series";
    const QString noKey = QStringLiteral("The clipboard holds no key: a key starts with 6K or 3K, or is a JSON record.");
    QTest::newRow("plain text") << "hello" << noKey;
    QTest::newRow("empty clipboard") << "" << noKey;
    QTest::newRow("series misspelt") << QString(start).replace(0, 2, QStringLiteral("7K")) << noKey;
    QTest::newRow("record after blanks") << " \n {\"settings\": 5}" << "was not applied: key record: settings: must be a JSON object";
    QTest::newRow("number beyond a double")
        << R"({"x":1e400})" << "The key on the clipboard was not applied: a number in the record is out of range: 1e400.";
    QTest::newRow("negative number beyond a double") << R"({"x":-1e400})" << "is out of range: -1e400.";
    QTest::newRow("400 digits") << "{\"x\":" + QString(400, '3') + "}"
                                << "is out of range: " + QString(40, '3') + "… (400 characters).";
    QTest::newRow("number below a double") << R"({"series":1e-400})" << "key record: series: expected a string.";
  }
  void aBadKeyChangesNothing() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    t406::KeySource source(14);
    const TKeySettings key = t406::RandomKey(source);
    Form->ApplyKey(key);
    QGuiApplication::clipboard()->setText(text);
    Form->findChild<t406::TKeySheets*>(QStringLiteral("KeySheets"))->PasteKey();
    QCOMPARE(Boxes.size(), std::size_t{1});
    QCOMPARE(Boxes[0].icon, QMessageBox::Critical);
    QVERIFY2(Boxes[0].text.contains(message), qPrintable(Boxes[0].text));
    QCOMPARE(t406::KeySettingsOf(Parts->Machine), key);
  }

  // Save Key Sheet As… writes the key with its check group; Open Key Sheet… reads it
  // back, or the JSON record of t406-cli.
  void saveAndOpenKeySheets() {
    t406::KeySource source(15);
    const TKeySettings key = t406::RandomKey(source);
    Form->ApplyKey(key);
    const QString path = Folder->filePath(QStringLiteral("key-sheet.txt"));
    ChooseFile(path);
    Sheets()->SaveKeySheetAs();
    QCOMPARE(ReadFile(path), (KeyText(key) + QLatin1Char('\n')).toUtf8());
    Form->ApplyKey(TKeySettings{});
    Sheets()->OpenKeySheet();
    QCOMPARE(t406::KeySettingsOf(Parts->Machine), key);

    const QString record = Folder->filePath(QStringLiteral("run.json"));
    WriteFile(record, R"({"tape":"","settings":{"mode":"plain","series":"6k","reel":["1:9,8,2,29,1","2:1,1,1,0,0",)"
                      R"("3:2,2,1,0,0","4:3,3,1,0,0","5:4,4,1,0,0","6:5,5,1,0,0","7:6,6,1,0,0","8:7,7,1,0,0",)"
                      R"("9:8,8,1,0,0","10:9,9,1,0,0"],"pos":"1,2,3,4,5,6,7,8,9,29"}})");
    ChooseFile(record);
    Sheets()->OpenKeySheet();
    QVERIFY(KeyText(t406::KeySettingsOf(Parts->Machine)).startsWith(QString::fromUtf8("6K КИ2ЙБ ББ1АА")));
    QVERIFY(KeyText(t406::KeySettingsOf(Parts->Machine)).contains(QString::fromUtf8(" БВГДЕЖЗИКЙ = ")));
    QVERIFY(Boxes.empty());
  }

  // A cancelled dialog does nothing.
  void aCancelledDialogDoesNothing() {
    ChooseFile(QString());
    Sheets()->SaveKeySheetAs();
    Sheets()->OpenKeySheet();
    QVERIFY(Boxes.empty());
    QVERIFY(QDir(Folder->path()).isEmpty());
  }

  // A save that fails leaves the old file as it was and says why, with the file's name.
  // The new sheet is written beside the old one first; a name at the length limit
  // leaves no room for that temporary name (the name, a dot and at least one character),
  // so the write fails before the old file is touched, whoever runs the test.
  void aFailedSaveLeavesTheOldFile() {
    const QString path = Folder->filePath(QString(254, QLatin1Char('k')));
    WriteFile(path, "the old sheet\n");
    Form->ApplyKey(TKeySettings{});
    QVERIFY(!Sheets()->SaveKeySheetFile(path));
    QCOMPARE(ReadFile(path), QByteArray("the old sheet\n"));
    QCOMPARE(Boxes.size(), std::size_t{1});
    QVERIFY2(Boxes[0].text.startsWith(QStringLiteral("Cannot save the key sheet \"%1\": ").arg(path)),
             qPrintable(Boxes[0].text));
  }

  // A file that cannot be read, or holds no key, is named in the one error box.
  void unreadableSheetsAreNamed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  ///< none: the file does not exist
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing.txt" << QByteArray() << "Cannot read the key sheet \"%1\": No such file";
    QTest::newRow("folder") << "." << QByteArray() << "Cannot read the key sheet \"%1\": it is a folder.";
    QTest::newRow("not UTF-8") << "latin1.txt" << QByteArray("6K \xC0\xC0" "1") << "The key sheet \"%1\" was not applied: "
                                                                                "the key is not valid UTF-8 at byte 4.";
    QTest::newRow("beyond 1 MB") << "large.txt" << QByteArray((1 << 20) + 1, ' ')
                                 << "Cannot read the key sheet \"%1\": it is larger than a key sheet can be (1 MB).";
    QTest::newRow("tape text") << "tape.txt" << QByteArray("JNKZX E8L5U A\n")
                               << "The key sheet \"%1\" was not applied: series: must be 6K or 3K";
    QTest::newRow("number beyond a double")
        << "big.json" << QByteArray(R"({"settings":{"series":"6k","reel":[1e999]}})")
        << "The key sheet \"%1\" was not applied: a number in the record is out of range: 1e999.";
    QTest::newRow("a megabyte in one word") << "deep.json" << QByteArray(1 << 20, '[')
                                            << "The key sheet \"%1\" was not applied: series: must be 6K or 3K, found \"" +
                                                   QString(40, '[') + "…\" (1048576 characters).";
    // Refused at once: a pipe is not waited on until a writer comes.
    QTest::newRow("named pipe") << "fifo" << QByteArray("@fifo")
                                << "Cannot read the key sheet \"%1\": it is a named pipe, not a regular file.";
    QTest::newRow("device") << "/dev/zero" << QByteArray()
                            << "Cannot read the key sheet \"%1\": it is a device, not a regular file.";
  }
  void unreadableSheetsAreNamed() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = name.startsWith('/') ? name : Folder->filePath(name);
    const PipeWriter writer(content == "@fifo" ? path : QString());
    if (!content.isEmpty() && content != "@fifo") WriteFile(path, content);
    QVERIFY(!Sheets()->OpenKeySheetFile(path));
    QCOMPARE(Boxes.size(), std::size_t{1});
    QVERIFY2(Boxes[0].text.startsWith(message.arg(path)), qPrintable(Boxes[0].text));
    QCOMPARE(t406::KeySettingsOf(Parts->Machine), TKeySettings{});
  }

  // A named pipe or a device dropped on the window is refused at once with its box: it is
  // neither waited on nor read without end (/dev/zero) as a text to type.
  void droppedPipesAndDevicesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("named pipe") << "fifo" << "Cannot read \"fifo\": it is a named pipe, not a regular file.";
    QTest::newRow("device") << "/dev/zero" << "Cannot read \"zero\": it is a device, not a regular file.";
  }
  void droppedPipesAndDevicesAreRefused() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    const QString path = name.startsWith('/') ? name : Folder->filePath(name);
    const PipeWriter writer(name == QLatin1String("fifo") ? path : QString());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &drop);
    QTRY_COMPARE(Boxes.size(), std::size_t{1});
    QCOMPARE(Boxes[0].text, message);
    QVERIFY(Parts->Memo1->Text().isEmpty());
  }

  // Dropped through the window's real drag events: a text or file that looks like a key
  // is read as one, applied when valid and shown with its error when not; it is never
  // typed.
  void droppedKeysAreAppliedNotTyped_data() {
    QTest::addColumn<QString>("text");       ///< dropped as text; empty: the file below
    QTest::addColumn<QByteArray>("file");    ///< dropped as a file
    QTest::addColumn<QString>("key");        ///< the key then set; empty: the key before
    QTest::addColumn<QString>("message");    ///< the one error box; empty: none
    t406::KeySource source(16);
    const QString key = KeyText(t406::RandomKey(source));
    QTest::newRow("key-list line") << " 12\t" + key + "\n" << QByteArray() << key << QString();
    QTest::newRow("bad key") << QString(key).replace(3, 1, QLatin1Char('A')) << QByteArray() << QString()
                             << "The dropped key was not applied: reel 1: type A is a Latin letter";
    QTest::newRow("3K key") << QString(key).replace(0, 1, QLatin1Char('3')).left(key.indexOf('=') - 1) << QByteArray()
                            << QString() << "this window's reels are the 6K series";
    QTest::newRow("key sheet file") << QString() << (key + '\n').toUtf8() << key << QString();
  }
  void droppedKeysAreAppliedNotTyped() {
    QFETCH(QString, text);
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, message);
    Choose(Parts->rgDeCodeMode, t406::kEncipher);
    const QString before = Sheets()->CurrentKey();
    QMimeData data;
    if (text.isEmpty()) {
      const QString path = Folder->filePath(QStringLiteral("dropped.txt"));
      WriteFile(path, file);
      data.setUrls({QUrl::fromLocalFile(path)});
    } else {
      data.setText(text);
    }
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &drop);
    QVERIFY(drop.isAccepted());
    // The drop is read once it has returned, at the next turn of the event loop.
    QCoreApplication::sendPostedEvents();
    if (message.isEmpty()) {
      QCOMPARE(Sheets()->CurrentKey(), key);
      QVERIFY(Boxes.empty());
    } else {
      QCOMPARE(Boxes.size(), std::size_t{1});
      QVERIFY2(Boxes[0].text.contains(message), qPrintable(Boxes[0].text));
      QCOMPARE(Sheets()->CurrentKey(), before);
    }
    QVERIFY(Parts->Memo1->Text().isEmpty());
  }

 private:
  t406::TKeySheets* Sheets() const { return Form->findChild<t406::TKeySheets*>(QStringLiteral("KeySheets")); }

  // Answers the next dialogs with path; each asks to save in Save Key Sheet As…, to open
  // in Open Key Sheet….
  void ChooseFile(const QString& path) {
    t406::SetFileDialogSink([path](const t406::FileDialogRequest& request) {
      const bool save = request.purpose == t406::FileDialogRequest::Purpose::Save;
      if (save != request.caption.startsWith(QLatin1String("Save"))) return QStringLiteral("/the wrong kind of dialog");
      return path;
    });
  }

  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
  }

  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
  }

  // Opens the page's menu with a right-click request on its empty area and clicks the
  // entry with the mouse.
  void ChooseFromPageMenu(const char* entry) {
    QWidget* page = Parts->TabSheet3;
    const QPoint at(4, 630);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, page->mapToGlobal(at));
    QApplication::sendEvent(page, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == QString::fromUtf8(entry)) chosen = action;
    }
    QVERIFY2(chosen, entry);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
  }

  std::optional<QTemporaryDir> Folder;
};

QTEST_MAIN(KeySheetsTest)
#include "KeySheetsTest.moc"
