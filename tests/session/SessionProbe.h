#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "KeyReader.h"
#include "Session.h"

namespace t406::test {

/// What a session shows of itself: the tape, the counters, the figure shift and the
/// positions.
struct SessionState {
  std::string tape;
  int groupCount = 0;
  int letterCount = 0;
  bool figureShift = false;
  std::array<int, kReelCount> positions{};
  bool operator==(const SessionState&) const = default;
};

inline SessionState StateOf(const TSession& session) {
  return {session.Tape(), session.Printer().GetGroupCount(), session.Printer().GetLetterCount(),
          session.Printer().GetFigureShift(), session.Machine().Positions()};
}

/// The window's start modes: "Plain text", "Letters", groups "ON", "30 letters", "RUS".
inline TMachineModes WindowModes(int deCodeMode = kPlainText) {
  TMachineModes modes;
  modes.deCodeMode = deCodeMode;
  return modes;
}

/// The keys a text names in the modes (every fault skipped).
inline std::vector<std::int8_t> KeysOf(std::string_view text, int deCodeMode, int mode30_10 = k30Letters) {
  return ReadKeys(text, KeyReadRules{deCodeMode, mode30_10, true, true}).keys;
}

/// Strikes the keys one by one.
inline void StrikeAll(TSession& session, const std::vector<std::int8_t>& keys) {
  for (const std::int8_t key : keys) session.Strike(key);
}

/// Hears everything the session says, and keeps the listener's own picture of it.
class Probe : public SessionListener {
 public:
  void TapeAppended(std::string_view bytes) override { tape.append(bytes); }
  void TapeCut(std::size_t length) override {
    cuts.push_back(length);
    tape.resize(length);
  }
  void CountersChanged(int group, int letter) override {
    groupCount = group;
    letterCount = letter;
    ++counterCalls;
  }
  void ReelsMoved(std::uint16_t reels) override { moved.push_back(reels); }
  void LiveKeysChanged(int row) override { rows.push_back(row); }
  void StrokeDone() override { ++strokes; }

  std::string tape;
  std::vector<std::size_t> cuts;
  int groupCount = 0;
  int letterCount = 0;
  int counterCalls = 0;
  std::vector<std::uint16_t> moved;
  std::vector<int> rows;
  int strokes = 0;
};

}  // namespace t406::test
