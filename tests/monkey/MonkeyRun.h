#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace t406::monkey {

/// How a run went: what each action did, and the first action after which the window
/// broke a rule. Every action is checked, so the actions up to it are the shortest
/// prefix of this run that fails.
struct MonkeyResult {
  static constexpr std::size_t kLogLines = 1000;

  std::uint64_t seed = 0;
  std::size_t performed = 0;            ///< actions performed
  std::deque<std::string> log;          ///< one line for each of the last kLogLines actions
  std::optional<std::size_t> failedAt;  ///< 1-based number of the failing action
  std::string finding;
};

/// Builds a fresh window offscreen and performs `count` random actions of the seed on
/// it, checking the window, its tape text included, after each one. Message boxes are
/// captured: any box is a finding.
MonkeyResult RunMonkey(std::uint64_t seed, std::size_t count);

/// The seed and the action count from T406_MONKEY_SEED and T406_MONKEY_ACTIONS when set,
/// else the defaults.
std::uint64_t MonkeySeed(std::uint64_t fallback);
std::size_t MonkeyActionCount(std::size_t fallback);

/// The report of a failed run: the seed, the finding, the failing prefix and its last
/// actions, and the command that replays it.
std::string DescribeFailure(const MonkeyResult& result, std::size_t tail = 25);

}  // namespace t406::monkey
