#pragma once

#include <string_view>

namespace t406 {

/// Writes text to standard output. Throws std::runtime_error ("cannot write standard
/// output: ...") as soon as any of it is lost: a full disk, a closed descriptor, a reader
/// that has gone (the tool takes a broken pipe as an error, not as a signal).
void WriteOut(std::string_view text);

/// Sends what standard output still buffers; throws as WriteOut does when it is lost.
void FlushOut();

/// From now on a write to a pipe whose reader has gone fails with EPIPE and is reported,
/// instead of ending the program silently by SIGPIPE.
void ReportBrokenPipes();

}  // namespace t406
