/*
 * Reads and writes key sheet files, giving back either the bytes or one finished sentence that
 * tells the operator what went wrong. A read opens the path through OpenRegularFile, takes the
 * bytes up to the limit for a list, and leaves the stricter limit for a single key to
 * KeySheetSizeFault, which the caller asks once the text has been parsed. An empty string means
 * success throughout.
 */
#include "KeySheetFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "AtomicFile.h"

namespace t406 {

namespace {

QString Failure(const char* what, const QString& path, const QString& reason) {
  // The three texts go into one arg call, so a path such as "50%3.txt" keeps its "%3" instead of
  // having the reason put there.
  return QStringLiteral("Cannot %1 the key sheet \"%2\": %3.").arg(QString::fromLatin1(what), path, reason);
}

/// Why a file of this kind is not read; empty for a regular file.
QString KindRefused(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return QStringLiteral("it is a folder");
  if (S_ISFIFO(mode)) return QStringLiteral("it is a named pipe, not a regular file");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("it is a device, not a regular file");
  if (S_ISSOCK(mode)) return QStringLiteral("it is a socket, not a regular file");
  return QStringLiteral("it is not a regular file");
}

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

// The kind is looked at before the open, and again on what was opened: the open itself
// does not wait (O_NONBLOCK), should a pipe have taken the file's place in between.
QString OpenRegularFile(QFile& file) {
  const QByteArray name = QFile::encodeName(file.fileName());
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) return Reason(errno);
  if (QString refused = KindRefused(status.st_mode); !refused.isEmpty()) return refused;
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Reason(errno);
  QString refused = ::fstat(fd, &status) != 0 ? Reason(errno) : KindRefused(status.st_mode);
  // O_NONBLOCK was wanted only for the open; it is cleared so that later reads behave as on an
  // ordinary descriptor.
  if (refused.isEmpty() && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) refused = Reason(errno);
  if (refused.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) refused = file.errorString();
  // The QFile closes the descriptor only once it has opened on it; on an earlier failure it must
  // be closed here.
  if (!refused.isEmpty() && !file.isOpen()) ::close(fd);
  return refused;
}

KeySheetFileResult ReadKeySheetFile(const QString& path) {
  if (path.isEmpty()) return {{}, Failure("read", path, QStringLiteral("no file name was given"))};
  QFile file(path);
  if (const QString refused = OpenRegularFile(file); !refused.isEmpty()) return {{}, Failure("read", path, refused)};
  // One byte past the limit is enough to tell an oversized file without loading all of it; a file
  // of exactly the limit passes.
  QByteArray bytes = file.read(static_cast<qint64>(kLargestKeyList) + 1);
  if (file.error() != QFileDevice::NoError) return {{}, Failure("read", path, file.errorString())};
  if (bytes.size() > static_cast<qsizetype>(kLargestKeyList)) {
    return {{}, Failure("read", path, QStringLiteral("it is larger than a key list can be (96 MB)"))};
  }
  return {bytes, {}};
}

QString KeySheetSizeFault(const QString& path, const KeySheetText& sheet, qsizetype bytes) {
  if (sheet.IsList() || bytes <= static_cast<qsizetype>(kLargestKeySheet)) return {};
  return Failure("read", path, QStringLiteral("it is larger than a key sheet can be (1 MB)"));
}

KeySheetFileResult WriteKeySheetFile(const QString& path, const QByteArray& bytes) {
  const QString reason = WriteFileAtomically(path, bytes);
  if (!reason.isEmpty()) return {{}, Failure("save", path, reason)};
  return {bytes, {}};
}

}  // namespace t406
