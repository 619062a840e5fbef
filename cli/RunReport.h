#pragma once

#include <cstddef>

#include "ByteBlocks.h"
#include "RunSettings.h"
#include "Session.h"

namespace t406 {

/// What a run struck and skipped.
struct RunCounts {
  std::size_t struck = 0;
  std::size_t skipped = 0;
};

/// The tapes a run kept, in code-page-1250 bytes: the tape, and with --digits the
/// letter-print tape that the digit reading reads.
struct KeptTapes {
  ByteBlocks tape;
  ByteBlocks letters;
};

/// Writes the --json record of a run on one line: the tape, its bytes in hex and the digit
/// reading (each written block by block), the counters, the positions, the counts, and
/// every setting in the words the options take.
void WriteRunJson(const RunSettings& settings, const TSession& session, const RunCounts& counts,
                  const KeptTapes& tapes);

/// Writes the last line of a trace without --json: {"tape": …}, with "digits" under
/// --digits.
void WriteTraceTape(const RunSettings& settings, const KeptTapes& tapes);

/// A block of a letter-print tape as an operator reads its light-cyan caps, in UTF-8.
std::string DigitReadingText(std::string_view letters);

}  // namespace t406
