#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace t406 {

/// What a session tells its front end changed, so that a view redraws only that. Each
/// call comes after the change; each one a front end does not need may stay as it is.
class SessionListener {
 public:
  virtual ~SessionListener() = default;

  /// The tape grew by these code-page-1250 bytes.
  virtual void TapeAppended(std::string_view bytes) { static_cast<void>(bytes); }
  /// The tape was cut back to its first `length` bytes (0: it was emptied).
  virtual void TapeCut(std::size_t length) { static_cast<void>(length); }
  /// The counters were printed to or set: the group counter and the letter counter now.
  virtual void CountersChanged(int groupCount, int letterCount) {
    static_cast<void>(groupCount);
    static_cast<void>(letterCount);
  }
  /// Reels that moved or were set anew: bit n - 1 for reel n.
  virtual void ReelsMoved(std::uint16_t reels) { static_cast<void>(reels); }
  /// The live caps changed: the enable row (0..3) now in force.
  virtual void LiveKeysChanged(int enableRow) { static_cast<void>(enableRow); }
  /// The last stroke is another one: after a keystroke, a typed text and an undo, and
  /// none after a rotor phase reset or an applied key. The session's LastStroke tells it.
  virtual void StrokeDone() {}
};

}  // namespace t406
