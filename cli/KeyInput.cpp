#include "KeyInput.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "KeyFaultLine.h"
#include "KeyReader.h"
#include "UsageError.h"

namespace t406 {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kPieceBytes = std::size_t{1} << 16;

/// Feeds the input to the key reader piece by piece and keeps the keys it names. A byte
/// order mark at the start is left out, even when the first pieces are shorter than it.
class KeyFeed {
 public:
  explicit KeyFeed(const RunSettings& settings)
      : Reader(KeyReadRules{settings.modes.deCodeMode, settings.modes.mode30_10, false, settings.skipDead}) {}

  /// Reads the next piece; false once a fault has stopped the reading.
  bool Feed(std::string_view piece) {
    if (!AtStart) return Read(piece);
    Start.append(piece);
    if (Start.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(Start)) return true;
    AtStart = false;
    std::string_view start = Start;
    if (start.starts_with(kByteOrderMark)) {
      start.remove_prefix(kByteOrderMark.size());
      Skipped = kByteOrderMark.size();
    }
    const bool going = Read(start);
    Start = std::string();
    return going;
  }

  /// Ends the input: the keys, or the fault that stopped them as a UsageError.
  RunKeys Finish(const TMachineModes& modes) {
    if (AtStart) Read(Start);
    Reader.Finish();
    if (Reader.Fault()) {
      KeyFault fault = *Reader.Fault();
      fault.byteOffset += Skipped;  // the byte in the input as given, its mark included
      throw UsageError(KeyFaultLine(fault, modes));
    }
    Keys.struck = Keys.keys.Size();
    Keys.skippedDead = Reader.SkippedDead().count;
    return std::move(Keys);
  }

 private:
  bool Read(std::string_view piece) {
    Piece.clear();
    const bool going = Reader.Read(piece, Piece);
    Keys.keys.Append(std::string_view(reinterpret_cast<const char*>(Piece.data()), Piece.size()));
    return going;
  }

  KeyTextReader Reader;
  std::vector<std::int8_t> Piece;
  RunKeys Keys;
  bool AtStart = true;
  std::string Start;  ///< the first bytes, until they show whether a mark begins the input
  std::size_t Skipped = 0;
};

/// Reads standard input into the feed until its end or the feed's first fault. Each read
/// takes what is there, so a fault early in a pipe ends the run without waiting for more.
void FeedStandardInput(KeyFeed& feed) {
  if (isatty(STDIN_FILENO)) {
    std::fputs("t406-cli: reading the keys from standard input until end of file (Ctrl+D)\n", stderr);
  }
  std::string piece(kPieceBytes, '\0');
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, piece.data(), piece.size());
    if (count == 0) return;
    if (count < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("cannot read standard input: ") + std::strerror(errno));
    }
    if (!feed.Feed(std::string_view(piece.data(), static_cast<std::size_t>(count)))) return;
  }
}

}  // namespace

RunKeys ReadRunKeys(const RunSettings& settings) {
  KeyFeed feed(settings);
  if (settings.keyText) {
    feed.Feed(*settings.keyText);
  } else {
    FeedStandardInput(feed);
  }
  return feed.Finish(settings.modes);
}

}  // namespace t406
