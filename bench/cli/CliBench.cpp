// The tool's whole pipeline on a long message: reading and checking 10 MB of keys from
// standard input, striking them, and writing the tape plain or the JSON record. Compare
// their keys per second with the core's BM_Keystroke (see compare-with-core).
#include <benchmark/benchmark.h>

#include "ToolRun.h"

namespace {

using namespace t406::bench;

constexpr std::size_t kMessageBytes = 10 * 1024 * 1024;

void RunOnMessage(benchmark::State& state, const char* option) {
  static const KeyFile message(RandomLiveKeys(kMessageBytes));
  for (auto _ : state) {
    if (!RunTool(message.Path(), option)) {
      state.SkipWithError("t406-cli failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kMessageBytes));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kMessageBytes));
}

void BM_CliPlain10MB(benchmark::State& state) { RunOnMessage(state, ""); }
BENCHMARK(BM_CliPlain10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_CliJson10MB(benchmark::State& state) { RunOnMessage(state, "--json"); }
BENCHMARK(BM_CliJson10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
