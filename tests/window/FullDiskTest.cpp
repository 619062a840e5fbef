// Every save of the window onto a full disk: the key sheet, the tape and the signal-path
// picture. The old file stays byte for byte, nothing is left beside it, and the one error
// box names the file and the system's reason.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "AtomicFile.h"
#include "FileDialogs.h"
#include "Form1Fixture.h"
#include "KeySheets.h"
#include "SignalPathView.h"

namespace {

const QByteArray kOld = QByteArray("the old file, which must survive\n");

/// A disk that takes `room` bytes of a file and then says it is full.
t406::FileWriteCalls DiskWithRoomFor(qsizetype room) {
  auto written = std::make_shared<qsizetype>(0);
  t406::FileWriteCalls calls;
  calls.write = [room, written](int fd, const void* data, std::size_t size) -> ssize_t {
    const qsizetype take = std::min<qsizetype>(static_cast<qsizetype>(size), room - *written);
    if (take <= 0) {
      errno = ENOSPC;
      return -1;
    }
    const ssize_t done = ::write(fd, data, static_cast<std::size_t>(take));
    if (done > 0) *written += done;
    return done;
  };
  return calls;
}

}  // namespace

class FullDiskTest : public QObject, public Form1Fixture {
  Q_OBJECT

 private slots:
  void init() { SetUp(); }
  void cleanup() {
    t406::SetFileWriteCalls({});
    t406::SetFileDialogSink({});
    ClosePopups();
    TearDown();
  }

  void aSaveOntoAFullDiskKeepsTheOldFile_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("box");  ///< the box's start, %1 the file
    QTest::newRow("key sheet") << "key sheet" << "key.txt" << "Cannot save the key sheet \"%1\": ";
    QTest::newRow("tape") << "tape" << "tape.txt" << "Cannot write \"%1\": ";
    QTest::newRow("PNG picture") << "picture" << "road.png" << "The picture could not be saved to \"%1\": ";
    QTest::newRow("SVG picture") << "picture" << "road.svg" << "The picture could not be saved to \"%1\": ";
  }
  void aSaveOntoAFullDiskKeepsTheOldFile() {
    QFETCH(QString, what);
    QFETCH(QString, name);
    QFETCH(QString, box);
    Choose(Parts->rgDeCodeMode, t406::kEncipher);
    Type("HELLO WORLD");
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write(kOld);
    }
    t406::SetFileDialogSink([&](const t406::FileDialogRequest&) { return path; });
    t406::SetFileWriteCalls(DiskWithRoomFor(8));
    if (what == QLatin1String("key sheet")) {
      Form->findChild<t406::TKeySheets*>(QStringLiteral("KeySheets"))->SaveKeySheetAs();
    } else if (what == QLatin1String("tape")) {
      Form->SaveTapeAs();
    } else {
      QTest::keyClick(Form.get(), Qt::Key_F2);
      Form->findChild<t406::TSignalPathView*>(QStringLiteral("SignalPathView"))->SavePicture(path);
    }
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), kOld);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QCOMPARE(Boxes.size(), std::size_t{1});
    QCOMPARE(Boxes.front().icon, QMessageBox::Critical);
    const QString expected = box.arg(path) + QString::fromLocal8Bit(std::strerror(ENOSPC)) + QLatin1Char('.');
    QCOMPARE(Boxes.front().text, expected);
  }
};

QTEST_MAIN(FullDiskTest)
#include "FullDiskTest.moc"
