// Where the window's file dialogs start, read through the file-dialog seam: in the
// documents folder (the home folder where there is none), then in the folder last used
// for that kind of file during the run; nothing is kept for the next run.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "DialogFolders.h"
#include "FileDialogs.h"
#include "KeySheets.h"
#include "SignalPath.h"
#include "SignalPathView.h"
#include "TForm1.h"

namespace {

// The home folder of the run, made before the application starts.
QString& Home() {
  static QString home;
  return home;
}

}  // namespace

class DialogFoldersTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    t406::ForgetFolders();
    QDir(Home()).removeRecursively();
    QVERIFY(QDir().mkpath(Home()));
    Form = std::make_unique<t406::TForm1>(std::nullopt);
    Asked.clear();
    t406::SetFileDialogSink([this](const t406::FileDialogRequest& request) {
      Asked << request.suggestedName;
      return Answer;
    });
  }
  void cleanup() {
    t406::SetFileDialogSink({});
    Form.reset();
  }

  // Without a documents folder the dialogs start at home, each with its own file name.
  void withoutDocumentsTheyStartAtHome() {
    Answer.clear();
    AskAll();
    QCOMPARE(Asked, (QStringList{Home() + "/tape.txt", Home() + "/key-sheet.txt", Home(), Home() + "/signal-path.png"}));
  }

  // With one, there; then each kind of file goes back to the folder last used for it, a
  // cancelled dialog leaving that as it was; a new run starts from the documents again.
  void theyStartInDocumentsThenWhereTheLastFileWent() {
    const QString documents = Home() + "/Documents";
    QVERIFY(QDir().mkpath(documents));
    Answer.clear();
    AskAll();
    QCOMPARE(Asked, (QStringList{documents + "/tape.txt", documents + "/key-sheet.txt", documents,
                                 documents + "/signal-path.png"}));

    const QString tapes = Home() + "/tapes";
    QVERIFY(QDir().mkpath(tapes));
    Answer = tapes + "/monday.txt";
    Form->SaveTapeAs();
    Answer.clear();
    Asked.clear();
    AskAll();
    QCOMPARE(Asked, (QStringList{tapes + "/tape.txt", documents + "/key-sheet.txt", documents,
                                 documents + "/signal-path.png"}));

    const QString sheets = Home() + "/sheets";
    QVERIFY(QDir().mkpath(sheets));
    Answer = sheets + "/january.txt";
    Sheets()->SaveKeySheetAs();
    Answer.clear();
    Asked.clear();
    AskAll();
    QCOMPARE(Asked, (QStringList{tapes + "/tape.txt", sheets + "/key-sheet.txt", sheets, documents + "/signal-path.png"}));

    const QString pictures = Home() + "/pictures";
    QVERIFY(QDir().mkpath(pictures));
    Answer = pictures + "/road.svg";
    Form->findChild<t406::TSignalPath*>(QStringLiteral("SignalPath"))->View()->SavePictureAs();
    Answer.clear();
    Asked.clear();
    AskAll();
    QCOMPARE(Asked, (QStringList{tapes + "/tape.txt", sheets + "/key-sheet.txt", sheets, pictures + "/signal-path.png"}));

    t406::ForgetFolders();
    Asked.clear();
    AskAll();
    QCOMPARE(Asked, (QStringList{documents + "/tape.txt", documents + "/key-sheet.txt", documents,
                                 documents + "/signal-path.png"}));
  }

 private:
  t406::TKeySheets* Sheets() const { return Form->findChild<t406::TKeySheets*>(QStringLiteral("KeySheets")); }

  /// Save Tape As…, Save Key Sheet As…, Open Key Sheet… and the Signal Path's Save
  /// Picture As…, each cancelled.
  void AskAll() {
    const QString answer = std::exchange(Answer, QString());
    Form->SaveTapeAs();
    Sheets()->SaveKeySheetAs();
    Sheets()->OpenKeySheet();
    auto* path = Form->findChild<t406::TSignalPath*>(QStringLiteral("SignalPath"));
    if (!path->IsOpen()) path->Toggle();
    path->View()->SavePictureAs();
    Answer = answer;
  }

  std::unique_ptr<t406::TForm1> Form;
  QStringList Asked;
  QString Answer;
};

int main(int argc, char* argv[]) {
  // A home of its own, with no desktop settings that could name another documents folder.
  QTemporaryDir folder;
  Home() = folder.filePath(QStringLiteral("home"));
  qputenv("HOME", Home().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (Home() + "/.config").toLocal8Bit());
  QApplication application(argc, argv);
  DialogFoldersTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "DialogFoldersTest.moc"
