#pragma once

#include <cstddef>

#include "ByteBlocks.h"
#include "RunSettings.h"

namespace t406 {

/// The keys of a run, read and checked whole before any is struck.
struct RunKeys {
  ByteBlocks keys;              ///< the key indices 0..30, one byte each, in order
  std::size_t struck = 0;       ///< how many keys there are
  std::size_t skippedDead = 0;  ///< dead keys left out under --skip-dead
};

/// Reads the run's keys from its KEYS, or else from standard input piece by piece, one
/// byte per key. A UTF-8 byte order mark at the start of the input is skipped. The first
/// character that strikes no key stops the reading there, without reading the rest, and
/// is reported as a UsageError; a read error as std::runtime_error. With standard input
/// a terminal, says on standard error that the keys are read until end of file.
RunKeys ReadRunKeys(const RunSettings& settings);

}  // namespace t406
