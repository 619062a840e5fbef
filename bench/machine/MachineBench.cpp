#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "CipherMachine.h"

namespace {

t406::TCipherMachine StartMachine() {
  t406::TCipherMachine machine;
  machine.ApplyStartSettings();
  machine.UpdateModeIndex(t406::k30Letters, t406::kRus);
  return machine;
}

/// Random keys that are live in "Encipher" with "30 letters": all but key 29.
std::vector<int> RandomLiveKeys() {
  std::mt19937 random(1);
  std::vector<int> keys(4096);
  for (int& key : keys) {
    do key = static_cast<int>(random() % 31); while (key == 29);
  }
  return keys;
}

// The whole keystroke cycle: code, print into a sink that discards, step the stack.
void BM_Keystroke(benchmark::State& state) {
  t406::TCipherMachine machine = StartMachine();
  const std::vector<int> keys = RandomLiveKeys();
  std::size_t next = 0;
  std::int64_t sink = 0;
  for (auto _ : state) {
    machine.BitBtn12Click(keys[next], t406::kEncipher, [&sink](std::int16_t v) { sink += v; });
    next = (next + 1) % keys.size();
  }
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Keystroke);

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
  const std::vector<int> keys = RandomLiveKeys();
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

BENCHMARK_MAIN();
