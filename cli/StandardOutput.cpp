/*
 * Writes through C stdio and turns a short write, a failed flush or a set error flag on stdout
 * into an exception that carries the errno text.
 */
#include "StandardOutput.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace t406 {

namespace {

[[noreturn]] void OutputLost(int error) {
  std::string message = "cannot write standard output";
  if (error != 0) message += std::string(": ") + std::strerror(error);
  throw std::runtime_error(message);
}

}  // namespace

void WriteOut(std::string_view text) {
  // Cleared first, so that a failure that sets no errno is not reported with a stale reason.
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::ferror(stdout)) OutputLost(errno);
}

void FlushOut() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) OutputLost(errno);
}

void EndQuietlyOnBrokenPipes() { std::signal(SIGPIPE, SIG_DFL); }

}  // namespace t406
