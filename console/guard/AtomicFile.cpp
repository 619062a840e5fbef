#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <utility>

namespace t406 {
namespace {

FileWriteCalls& Calls() {
  static FileWriteCalls calls;
  return calls;
}

ssize_t WriteSome(int fd, const char* data, std::size_t size) {
  return Calls().write ? Calls().write(fd, data, size) : ::write(fd, data, size);
}

int Sync(int fd) { return Calls().sync ? Calls().sync(fd) : ::fdatasync(fd); }

/// Every byte, or false with errno set. A write that takes nothing is a full disk.
bool WriteAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  std::size_t left = static_cast<std::size_t>(bytes.size());
  while (left > 0) {
    const ssize_t written = WriteSome(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

/// A new file beside `target`, made by this writer alone (O_EXCL); the process's umask
/// applies to it as to any new file.
int CreateBeside(const QByteArray& target, QByteArray& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + '.' + QByteArray::number(QRandomGenerator::global()->generate() & 0xFFFFFF, 36);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

/// The file a path names: the target of a symbolic link, else the path itself.
QByteArray FinalPath(const QString& path) {
  const QFileInfo info(path);
  return QFile::encodeName(info.isSymLink() ? info.symLinkTarget() : path);
}

/// Makes the rename itself lasting; a folder that cannot be synced costs nothing more.
void SyncFolderOf(const QByteArray& target) {
  const int folder = ::open(QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath()).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) return QStringLiteral("no file name was given");
  const QByteArray target = FinalPath(path);
  QByteArray temporary;
  const int fd = CreateBeside(target, temporary);
  if (fd < 0) return Reason(errno);
  struct stat old {};
  // The new file takes the old one's permissions, as an edit in place would keep them.
  if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  bool written = WriteAll(fd, bytes);
  // A sync the file system does not offer (EINVAL) leaves nothing unreported.
  if (written && Sync(fd) != 0 && errno != EINVAL) written = false;
  int error = written ? 0 : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.constData());
    return Reason(error);
  }
  SyncFolderOf(target);
  return {};
}

FileWriteCalls SetFileWriteCalls(FileWriteCalls calls) { return std::exchange(Calls(), std::move(calls)); }

}  // namespace t406
