// The browser edition against the desktop, in one run: the session's keystrokes in
// WebAssembly (under node, inside the module and one JavaScript call a key) against the
// same keystrokes native; the page's keystroke in headless chromium; the page's size.
// The WebAssembly build (the wasm preset) must be there: T406_WASM_DIR names it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "KeyRun.h"

namespace {

constexpr std::size_t kKeysARun = 4096;

std::string WasmDir() {
  const char* dir = std::getenv("T406_WASM_DIR");
  return dir != nullptr ? dir : T406_DEFAULT_WASM_DIR;
}

/// Runs a command and reads the numbers it prints; empty when it failed.
std::vector<double> NumbersFrom(const std::string& command) {
  std::vector<double> numbers;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return numbers;
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  if (pclose(pipe) != 0) return {};
  std::istringstream in(output);
  for (double number = 0; in >> number;) numbers.push_back(number);
  return numbers;
}

void BM_SessionKeys_Native(benchmark::State& state) {
  std::size_t tape = 0;
  for (auto _ : state) tape += t406::KeyRun(kKeysARun);
  benchmark::DoNotOptimize(tape);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kKeysARun));
}
BENCHMARK(BM_SessionKeys_Native)->Unit(benchmark::kMillisecond);

void WasmKeys(benchmark::State& state, const char* way) {
  const std::string module = WasmDir() + "/web/t406-node.cjs";
  if (!std::filesystem::exists(module)) {
    state.SkipWithError(("no " + module + ": build the wasm preset first").c_str());
    return;
  }
  const std::vector<double> seconds = NumbersFrom("NODE_PATH=/usr/share/nodejs node --no-experimental-fetch " T406_BENCH_DIR
                                                  "/wasm-keys.cjs '" + module + "' " + std::to_string(kKeysARun) + " " + way);
  if (seconds.size() != 1) {
    state.SkipWithError("node did not time the module");
    return;
  }
  for (auto _ : state) state.SetIterationTime(seconds[0]);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kKeysARun));
}

void BM_SessionKeys_WasmModule(benchmark::State& state) { WasmKeys(state, "module"); }
BENCHMARK(BM_SessionKeys_WasmModule)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SessionKeys_WasmJsCalls(benchmark::State& state) { WasmKeys(state, "calls"); }
BENCHMARK(BM_SessionKeys_WasmJsCalls)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// From a key's release to the tape drawn, the median; the 95th percentile as a counter.
void BM_PageKeystroke(benchmark::State& state) {
  const std::string page = WasmDir() + "/web/page";
  if (!std::filesystem::exists(page + "/t406.html")) {
    state.SkipWithError(("no " + page + "/t406.html: build the wasm preset first").c_str());
    return;
  }
  const std::vector<double> seconds =
      NumbersFrom("node " T406_BENCH_DIR "/page-keystroke.cjs " T406_WEB_DIR " '" + page + "' 2000");
  if (seconds.size() != 2) {
    state.SkipWithError("chromium did not time the page");
    return;
  }
  for (auto _ : state) state.SetIterationTime(seconds[0]);
  state.counters["p95_ms"] = seconds[1] * 1000;
  state.counters["goal_ms"] = 2;
}
BENCHMARK(BM_PageKeystroke)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// The console report, then the goals as ratios of this run.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const auto items = run.counters.find("items_per_second");
      if (items != run.counters.end()) KeysPerSecond[run.benchmark_name()] = items->second;
      if (run.benchmark_name().starts_with("BM_PageKeystroke")) PageMs = run.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto rate = [this](const std::string& prefix) {
      for (const auto& [name, value] : KeysPerSecond) {
        if (name.starts_with(prefix)) return value;
      }
      return 0.0;
    };
    const double native = rate("BM_SessionKeys_Native");
    std::ostream& out = GetOutputStream();
    if (native > 0 && rate("BM_SessionKeys_WasmModule") > 0) {
      out << "WebAssembly session keys/s over native: " << rate("BM_SessionKeys_WasmModule") / native
          << " (goal >= 0.8); one JavaScript call a key: " << rate("BM_SessionKeys_WasmJsCalls") / native << "\n";
    }
    if (PageMs > 0) out << "page keystroke, key release to tape drawn: " << PageMs << " ms (goal <= 2 ms)\n";
  }

 private:
  std::map<std::string, double> KeysPerSecond;
  double PageMs = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
