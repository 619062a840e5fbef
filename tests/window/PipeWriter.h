#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

/// A named pipe at a path (none for an empty one) that a writer opens after a few
/// seconds, should the window wait on it, so that such a wait fails the test instead of
/// hanging it. A pipe already there is kept.
class PipeWriter {
 public:
  explicit PipeWriter(const QString& path) : Path(QFile::encodeName(path)) {
    if (Path.isEmpty()) return;
    if (!QFileInfo::exists(path)) QVERIFY(::mkfifo(Path.constData(), 0600) == 0);
    Writer = std::thread([this] {
      for (int tick = 0; !Done; ++tick) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (tick < 60) continue;
        const int fd = ::open(Path.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      }
    });
  }
  PipeWriter(const PipeWriter&) = delete;
  PipeWriter& operator=(const PipeWriter&) = delete;
  ~PipeWriter() {
    Done = true;
    if (Writer.joinable()) Writer.join();
  }

 private:
  QByteArray Path;
  std::atomic<bool> Done = false;
  std::thread Writer;
};
