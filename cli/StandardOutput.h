#pragma once

#include <string_view>

namespace t406 {

/// Writes text to standard output. Throws std::runtime_error ("cannot write standard
/// output: ...") as soon as any of it is lost: a full disk or a closed descriptor. A reader
/// that has gone ends the program by SIGPIPE instead (see EndQuietlyOnBrokenPipes).
void WriteOut(std::string_view text);

/// Sends what standard output still buffers; throws as WriteOut does when it is lost.
void FlushOut();

/// From now on a write to a pipe whose reader has gone ends the program by SIGPIPE, as
/// GNU tools end (`t406-cli ... | head`: no message, the shell sees 141), even where the
/// parent left the signal ignored.
void EndQuietlyOnBrokenPipes();

}  // namespace t406
