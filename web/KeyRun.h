#pragma once

#include <cstddef>

#include "KeyEnableTable.h"
#include "Session.h"

namespace t406 {

/// A benchmark's load, the same in the browser and on the desktop: a new session in
/// "Encipher" with "30 letters" strikes `count` keys, every live cap in turn, as the
/// page's session does (undo kept). Returns the tape's length, so nothing is left out.
inline std::size_t KeyRun(std::size_t count) {
  TSession session;
  const int row = session.EnableRow();
  int key = 0;
  for (std::size_t i = 0; i < count; ++i) {
    do key = (key + 7) % kKeys; while (!IsKeyLive(row, key));
    session.Strike(key);
  }
  return session.Tape().size();
}

}  // namespace t406
