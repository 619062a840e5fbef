// The browser edition against the desktop, in one run: the session's keystrokes in
// WebAssembly (under node, inside the module and one JavaScript call a key) against the
// same keystrokes native; the page's keystroke in headless chromium; the page's size.
// The WebAssembly build (the wasm preset) must be there: T406_WASM_DIR names it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <malloc.h>
#include <map>
#include <sstream>
#include <string>

#include "KeyRun.h"
#include "RatioReporter.h"

namespace {

// A million keys a run, so that one run lasts a tenth of a second or more on either side;
// each side warms up first and runs it several times, and the median stands.
constexpr std::size_t kKeysARun = std::size_t{1} << 20;
constexpr int kRuns = 5;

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
  const auto keys = static_cast<std::size_t>(state.range(0));
  std::size_t tape = t406::KeyRun(keys);  // warm-up, untimed
  for (auto _ : state) tape += t406::KeyRun(keys);
  benchmark::DoNotOptimize(tape);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SessionKeys_Native)->Arg(kKeysARun)->Iterations(1)->Repetitions(kRuns)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The seconds of node's runs of one way, run once for all of its repetitions.
const std::vector<double>& WasmRuns(const std::string& way, std::size_t keys) {
  static std::map<std::string, std::vector<double>> runs;
  auto found = runs.find(way);
  if (found != runs.end()) return found->second;
  const std::string module = WasmDir() + "/web/t406-node.cjs";
  std::vector<double> seconds;
  if (std::filesystem::exists(module)) {
    seconds = NumbersFrom("NODE_PATH=/usr/share/nodejs node --no-experimental-fetch " T406_BENCH_DIR "/wasm-keys.cjs '" + module +
                          "' " + std::to_string(keys) + " " + way + " " + std::to_string(kRuns));
  }
  return runs.emplace(way, std::move(seconds)).first->second;
}

void WasmKeys(benchmark::State& state, const char* way) {
  static std::map<std::string, std::size_t> next;
  const auto keys = static_cast<std::size_t>(state.range(0));
  const std::vector<double>& seconds = WasmRuns(way, keys);
  std::size_t& run = next[way];
  if (seconds.size() != static_cast<std::size_t>(kRuns) || run >= seconds.size()) {
    state.SkipWithError(("node did not time the module (build the wasm preset: " + WasmDir() + ")").c_str());
    return;
  }
  for (auto _ : state) state.SetIterationTime(seconds[run]);
  ++run;
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_SessionKeys_WasmModule(benchmark::State& state) { WasmKeys(state, "module"); }
BENCHMARK(BM_SessionKeys_WasmModule)->Arg(kKeysARun)->Iterations(1)->Repetitions(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SessionKeys_WasmJsCalls(benchmark::State& state) { WasmKeys(state, "calls"); }
BENCHMARK(BM_SessionKeys_WasmJsCalls)->Arg(kKeysARun)->Iterations(1)->Repetitions(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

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

/// The console report and the same-run ratios of the other benchmarks (time over native's),
/// then the goals: keys a second of each WebAssembly way over native's, medians of one run.
class GoalReporter : public t406::bench::RatioReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    RatioReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string family = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        const auto items = run.counters.find("items_per_second");
        if (items != run.counters.end()) KeysPerSecond[family] = items->second;
      }
      if (family == "BM_PageKeystroke") PageMs = run.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    RatioReporter::Finalize();
    std::ostream& out = GetOutputStream();
    const double native = KeysPerSecond["BM_SessionKeys_Native"];
    const auto line = [&](const char* family, const char* goal) {
      const double wasm = KeysPerSecond[family];
      if (native <= 0 || wasm <= 0) return;
      out << "  at " << kKeysARun << ": keys/s of " << family << " over BM_SessionKeys_Native = " << wasm / native << "x"
          << goal << "\n";
    };
    line("BM_SessionKeys_WasmModule", " (goal >= 0.80x)");
    line("BM_SessionKeys_WasmJsCalls", " (one JavaScript call a key, as the page strikes)");
    if (PageMs > 0) out << "  page keystroke, key release to tape drawn: " << PageMs << " ms (goal <= 2 ms)\n";
  }

 private:
  std::map<std::string, double> KeysPerSecond;
  double PageMs = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // A WebAssembly module's memory only grows, and its allocator hands a run's blocks out
  // again to the next run. glibc instead maps a session's large blocks afresh from the
  // kernel and returns them when the session goes, so every native run would fault its
  // pages in anew (about 0.8 million faults in this benchmark; three times the run's
  // time). Keeping freed memory in the heap makes the native runs do the work the module's
  // runs do, and no more.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  benchmark::Initialize(&argc, argv);
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
