#pragma once

#include "KeyInput.h"
#include "RunSettings.h"

namespace t406 {

/// Strikes the run's keys, block by block, freeing each block once struck, and writes what
/// the run prints to standard output: the tape (then its digit reading under --digits),
/// or one JSON line per keystroke under --trace and the tape as a last object, or the
/// --json record. The plain tape is written as it is printed; a tape that a record or
/// the digit reading needs later is kept in blocks, never as one string.
void StrikeAndPrint(const RunSettings& settings, RunKeys& keys);

}  // namespace t406
