// The one atomic writer of the window: every failed write, sync or rename keeps the old
// file byte for byte, leaves nothing beside it and names the system's reason.
#include <sys/mount.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "AtomicFile.h"

namespace {

const QByteArray kOld = QByteArray("the old key sheet\n");

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

/// A new file of `size` bytes, different from the old one in every byte.
QByteArray NewBytes(qsizetype size) { return QByteArray(size, 'n'); }

/// How the injected calls fail: after `goodBytes` written (in pieces of at most `piece`),
/// the next write fails with `writeError` (0: never; -1: it takes nothing), or the sync
/// fails with `syncError`.
struct Failure {
  qsizetype goodBytes = 0;
  std::size_t piece = 1 << 20;
  int writeError = 0;
  int syncError = 0;
};

t406::FileWriteCalls Failing(Failure failure) {
  auto written = std::make_shared<qsizetype>(0);
  t406::FileWriteCalls calls;
  calls.write = [failure, written](int fd, const void* data, std::size_t size) -> ssize_t {
    if (failure.writeError != 0 && *written >= failure.goodBytes) {
      if (failure.writeError < 0) return 0;
      errno = failure.writeError;
      return -1;
    }
    std::size_t take = std::min(size, failure.piece);
    if (failure.writeError != 0) take = std::min<std::size_t>(take, static_cast<std::size_t>(failure.goodBytes - *written));
    const ssize_t done = ::write(fd, data, take);
    if (done > 0) *written += done;
    return done;
  };
  calls.sync = [failure](int fd) {
    if (failure.syncError == 0) return ::fdatasync(fd);
    errno = failure.syncError;
    return -1;
  };
  return calls;
}

}  // namespace

Q_DECLARE_METATYPE(Failure)

class AtomicFileTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    Folder.emplace();
    QVERIFY(Folder->isValid());
    Path = Folder->filePath(QStringLiteral("key.txt"));
  }
  void cleanup() {
    t406::SetFileWriteCalls({});
    if (!Mounted.isEmpty()) ::umount2(QFile::encodeName(Mounted).constData(), MNT_DETACH);
    Mounted.clear();
    Folder.reset();
  }

  // Each way a write can fail half way: the old file stays byte for byte, the file beside
  // it goes, and the reason is the system's own.
  void aFailureKeepsTheOldFile_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<int>("reason");
    QTest::newRow("first write, disk full") << Failure{0, 1 << 20, ENOSPC, 0} << qsizetype(100) << ENOSPC;
    QTest::newRow("later write, disk full") << Failure{64 << 10, 4096, ENOSPC, 0} << qsizetype(230 << 10) << ENOSPC;
    QTest::newRow("write takes nothing") << Failure{10, 3, -1, 0} << qsizetype(100) << ENOSPC;
    QTest::newRow("quota") << Failure{5, 1 << 20, EDQUOT, 0} << qsizetype(100) << EDQUOT;
    QTest::newRow("device error") << Failure{0, 1 << 20, EIO, 0} << qsizetype(100) << EIO;
    QTest::newRow("sync fails") << Failure{0, 1 << 20, 0, EIO} << qsizetype(100) << EIO;
    QTest::newRow("sync finds the disk full") << Failure{0, 1 << 20, 0, ENOSPC} << qsizetype(100) << ENOSPC;
  }
  void aFailureKeepsTheOldFile() {
    QFETCH(Failure, failure);
    QFETCH(qsizetype, size);
    QFETCH(int, reason);
    WriteFile(Path, kOld);
    t406::SetFileWriteCalls(Failing(failure));
    QCOMPARE(t406::WriteFileAtomically(Path, NewBytes(size)), Reason(reason));
    QCOMPARE(ReadFile(Path), kOld);
    QCOMPARE(Entries(), QStringList{QStringLiteral("key.txt")});
  }

  // Short writes and interrupted ones are carried on until every byte is written.
  void shortWritesAreCarriedOn() {
    WriteFile(Path, kOld);
    int calls = 0;
    t406::FileWriteCalls injected;
    injected.write = [&calls](int fd, const void* data, std::size_t size) -> ssize_t {
      if (++calls % 2 == 0) {
        errno = EINTR;
        return -1;
      }
      return ::write(fd, data, std::min<std::size_t>(size, 7));
    };
    t406::SetFileWriteCalls(injected);
    const QByteArray bytes = QByteArray("6K АА1АА ББ1АА\n").repeated(9);
    QCOMPARE(t406::WriteFileAtomically(Path, bytes), QString());
    QCOMPARE(ReadFile(Path), bytes);
    QVERIFY(calls >= 2 * (bytes.size() / 7));  // every piece was short, every other call cut off
    QCOMPARE(Entries(), QStringList{QStringLiteral("key.txt")});
  }

  // A new file takes the old one's permissions; a link is followed to its file.
  void permissionsAndLinksAreKept() {
    WriteFile(Path, kOld);
    QVERIFY(::chmod(QFile::encodeName(Path).constData(), 0640) == 0);
    const QString link = Folder->filePath(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(Path, link));
    QCOMPARE(t406::WriteFileAtomically(link, "new\n"), QString());
    QCOMPARE(ReadFile(Path), QByteArray("new\n"));
    QVERIFY(QFileInfo(link).isSymLink());
    struct stat written {};
    QVERIFY(::stat(QFile::encodeName(Path).constData(), &written) == 0);
    QCOMPARE(written.st_mode & 07777, 0640u);
  }

  // Onto a real file system that is full: a small one is mounted where this user may
  // mount (root), filled, and a new file is saved over the existing one. A short file
  // fails only when its bytes reach the disk as the file is closed; a long one on a
  // write of its own.
  void aFullFileSystemKeepsTheOldFile_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("key sheet") << qsizetype(100);
    QTest::newRow("long tape") << qsizetype(230 << 10);
  }
  void aFullFileSystemKeepsTheOldFile() {
    QFETCH(qsizetype, size);
    const QString disk = Folder->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0) {
      QSKIP(qPrintable(QStringLiteral("no small file system could be mounted: ") + Reason(errno)));
    }
    Mounted = disk;
    const QString path = disk + QStringLiteral("/key.txt");
    WriteFile(path, kOld);
    QFile filler(disk + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(4096, 'f')) > 0) {
    }
    filler.close();
    QCOMPARE(t406::WriteFileAtomically(path, NewBytes(size)), Reason(ENOSPC));
    QCOMPARE(ReadFile(path), kOld);
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("filler"), QStringLiteral("key.txt")}));
  }

 private:
  QStringList Entries() const { return QDir(Folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

  std::optional<QTemporaryDir> Folder;
  QString Path;
  QString Mounted;
};

QTEST_MAIN(AtomicFileTest)
#include "AtomicFileTest.moc"
