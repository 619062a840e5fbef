#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <sys/types.h>

namespace t406 {

/// Writes bytes to a file atomically: the new bytes go to a file beside the old one, which
/// replaces it only once every write, the sync to the disk and the close have succeeded.
/// On any failure the file beside it is removed and the old file stays byte for byte as
/// it was. Empty on success, otherwise the reason the system gave ("No space left on
/// device"). A symbolic link is followed: the file it names is replaced.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes);

/// The calls through which the writer puts bytes on the disk; a test replaces them to
/// make a write or the sync fail as on a full disk. Each returns as its system call does
/// (-1 with errno set on failure).
struct FileWriteCalls {
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  std::function<int(int fd)> sync;
};

/// Installs the calls (an empty member means the system's own); returns the ones before.
FileWriteCalls SetFileWriteCalls(FileWriteCalls calls);

}  // namespace t406
