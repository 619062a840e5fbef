// The keystroke against its limit. Every benchmark of a size strikes that many keys an
// iteration, so that the ratios printed at the end compare the same number of keys:
//   BM_Keystroke over BM_LookupLimit: the goal is at most 1.20x;
//   BM_KeystrokeBatch over BM_LookupLimit: the goal is at most 0.65x.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <string_view>
#include <vector>

#include "CipherMachine.h"
#include "RatioReporter.h"
#include "StartMachine.h"

namespace {

constexpr int kKeys = 4096;

using t406::bench::RandomLiveKeys;
using t406::bench::StartMachine;

// The limit: the shortest road of a key is 21 dependent byte look-ups (the key's stack
// contact, reels 10 to 2, reel 1 with the reflector, reels 2 to 10, the key it comes back
// on). Here the same number of look-ups in 30-entry tables, each on the one before.
void BM_LookupLimit(benchmark::State& state) {
  std::mt19937 random(2);
  alignas(64) std::array<std::array<std::uint8_t, 32>, 21> tables{};
  for (auto& table : tables) {
    std::iota(table.begin(), table.begin() + 30, std::uint8_t{0});
    std::shuffle(table.begin(), table.begin() + 30, random);
  }
  const auto keys = static_cast<int>(state.range(0));
  unsigned s = 0;
  for (auto _ : state) {
    for (int key = 0; key < keys; ++key) {
      for (const auto& table : tables) s = table[s];
    }
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_LookupLimit)->Arg(kKeys);

// The whole keystroke cycle key by key: code, print into a sink that adds up, step.
void BM_Keystroke(benchmark::State& state) {
  t406::TCipherMachine machine = StartMachine();
  const std::vector<std::int8_t> keys = RandomLiveKeys(static_cast<std::size_t>(state.range(0)));
  std::int64_t sink = 0;
  for (auto _ : state) {
    for (std::int8_t key : keys) machine.BitBtn12Click(key, t406::kEncipher, [&sink](std::int16_t v) { sink += v; });
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Keystroke)->Arg(kKeys);

// The same keys as one run: positions worked out ahead, keys coded independently.
void BM_KeystrokeBatch(benchmark::State& state) {
  t406::TCipherMachine machine = StartMachine();
  const std::vector<std::int8_t> keys = RandomLiveKeys(static_cast<std::size_t>(state.range(0)));
  std::int64_t sink = 0;
  for (auto _ : state) {
    machine.StrikeRun(keys, t406::kEncipher, [&sink](std::int16_t v) { sink += v; });
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_KeystrokeBatch)->Arg(kKeys);

// Key by key in "LAT  (26 ch)", where some keys take a loop-back wire.
void BM_KeystrokeLatin(benchmark::State& state) {
  t406::TCipherMachine machine = StartMachine();
  machine.UpdateModeIndex(t406::k30Letters, t406::kLat);
  const std::vector<std::int8_t> keys = RandomLiveKeys(static_cast<std::size_t>(state.range(0)));
  std::int64_t sink = 0;
  for (auto _ : state) {
    for (std::int8_t key : keys) machine.BitBtn12Click(key, t406::kEncipher, [&sink](std::int16_t v) { sink += v; });
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_KeystrokeLatin)->Arg(kKeys);

// One full 30-contact stack map, the reference path of a keystroke.
void BM_BuildStackMap(benchmark::State& state) {
  t406::TCipherMachine machine = StartMachine();
  for (auto _ : state) {
    benchmark::DoNotOptimize(machine.BuildStackMap());
    machine.StepReelStack();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildStackMap);

// The keystroke cycle through the stack map, for comparison with the path above.
void BM_KeystrokeByStackMap(benchmark::State& state) {
  t406::TCipherMachine machine = StartMachine();
  const std::vector<std::int8_t> keys = RandomLiveKeys(4096);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(machine.CipherKeyByStackMap(keys[next] == 30 ? 29 : keys[next], t406::kEncipher));
    machine.StepReelStack();
    next = (next + 1) % keys.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeystrokeByStackMap);

}  // namespace

// The ratios follow the console report; another format (compare-with-core reads CSV) is
// printed as asked.
int main(int argc, char** argv) {
  bool console = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with("--benchmark_format=")) console = argument == "--benchmark_format=console";
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  t406::bench::RatioReporter reporter;
  if (console) {
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
