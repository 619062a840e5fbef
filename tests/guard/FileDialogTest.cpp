// The window's file dialogs never read a file's content to show it: typing the name of a
// file whose read never ends (/proc/kmsg, for root) keeps the event loop running.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "FileDialogs.h"

namespace {

/// Ends the program with a message should the main thread's heartbeat stop for
/// `seconds`: a blocked event loop fails the test instead of hanging it.
class Watchdog {
 public:
  explicit Watchdog(int seconds) : Seconds(seconds) {
    Heart.setInterval(10);
    QObject::connect(&Heart, &QTimer::timeout, [this] { ++Beats; });
    Heart.start();
    Thread = std::thread([this] {
      int last = -1;
      for (int still = 0; !Done; std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
        const int beats = Beats;
        still = beats == last ? still + 1 : 0;
        last = beats;
        if (still > Seconds * 10) {
          std::fputs("FAIL: the event loop stood still in the file dialog\n", stderr);
          std::_Exit(1);
        }
      }
    });
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() {
    Done = true;
    Thread.join();
  }
  int BeatsSoFar() const { return Beats; }

 private:
  int Seconds;
  QTimer Heart;
  std::atomic<int> Beats = 0;
  std::atomic<bool> Done = false;
  std::thread Thread;
};

}  // namespace

class FileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { t406::SetFileDialogSink({}); }

  // The real dialog of Open Key Sheet…, offscreen: a /proc path typed letter by letter
  // into its name box. Only root can open /proc/kmsg, whose read waits for the kernel's
  // next message; for anyone else its type is guessed at once anyway.
  void typingAProcPathKeepsTheEventLoopRunning_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("kernel messages") << "/proc/kmsg";
    QTest::newRow("a process's own files") << "/proc/self/mem";
  }
  void typingAProcPathKeepsTheEventLoopRunning() {
    QFETCH(QString, typed);
    if (::access("/proc/kmsg", R_OK) != 0) qInfo("not root: /proc/kmsg cannot be read, so nothing can block here");
    Watchdog watchdog(10);
    int beatsWhileOpen = -1;
    bool typedAll = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name);
      const int before = watchdog.BeatsSoFar();
      for (const QChar ch : typed) {
        QTest::keyClicks(name, QString(ch));
        QTest::qWait(20);
      }
      QTest::qWait(300);
      // The dialog takes each folder in as its "/" is typed; the file's name stays.
      typedAll = name->text() == QFileInfo(typed).fileName();
      if (!typedAll) qWarning() << "name box:" << name->text();
      beatsWhileOpen = watchdog.BeatsSoFar() - before;
      dialog->reject();
    });
    const QString chosen = t406::AskFileName(
        nullptr, {t406::FileDialogRequest::Purpose::Open, QStringLiteral("Open Key Sheet"), QStringLiteral("/"),
                  QStringLiteral("All files (*)")});
    QVERIFY(chosen.isEmpty());
    QVERIFY(typedAll);
    // 10 ms a beat over at least half a second of typing and waiting.
    QVERIFY2(beatsWhileOpen > 20, qPrintable(QString::number(beatsWhileOpen)));
  }

  // The dialog's icons and type names come from names alone: a file whose name says
  // nothing is a "File" even when its bytes are a PNG picture, where Qt's own provider
  // reads them and says so.
  void filesAreNamedWithoutReadingThem() {
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("picture"));
    {
      QFile file(picture);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    }
    QFileIconProvider qtProvider;
    QVERIFY2(qtProvider.type(QFileInfo(picture)).contains(QLatin1String("PNG")), "Qt's provider reads the bytes");
    QFileDialog dialog;
    t406::ShowFilesByNameOnly(dialog);
    QVERIFY(dialog.testOption(QFileDialog::DontUseCustomDirectoryIcons));
    const QAbstractFileIconProvider* ours = dialog.iconProvider();
    QVERIFY(ours);
    QCOMPARE(ours->type(QFileInfo(picture)), QStringLiteral("File"));
    QCOMPARE(ours->type(QFileInfo(folder.path())), QStringLiteral("Folder"));
    QVERIFY(ours->type(QFileInfo(folder.filePath(QStringLiteral("road.png")))).contains(QLatin1String("PNG")));
    QVERIFY(!ours->icon(QFileInfo(picture)).isNull());
  }
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
