// The module's keys per second against the core's, measured in one run:
//   BM_Keystroke        the keystroke cycle in C++, as bench/machine measures it
//   BM_PythonType1MB    Session.type() on 1 MB of letters, from Python
//   BM_PythonCode1MB    Session.code() on a numpy array of 1 MB of key indices, from Python
// After the runs the two ratios to BM_Keystroke are printed (goals: type 0.8, code 0.95).
#include <benchmark/benchmark.h>
#include <pybind11/embed.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "CipherMachine.h"
#include "StartMachine.h"

namespace py = pybind11;

namespace {

constexpr std::size_t kKeys = std::size_t{1} << 20;

using t406::bench::RandomLiveKeys;

// As bench/machine measures it: 4096 keys an iteration, struck one by one.
void BM_Keystroke(benchmark::State& state) {
  t406::TCipherMachine machine = t406::bench::StartMachine();
  const std::vector<std::int8_t> keys = RandomLiveKeys(4096);
  std::int64_t sink = 0;
  for (auto _ : state) {
    for (std::int8_t key : keys) machine.BitBtn12Click(key, t406::kEncipher, [&sink](std::int16_t v) { sink += v; });
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_Keystroke);

// The Python side: a session and 1 MB of letters (every cap but the dead sbtn_2) as a
// text and as a numpy array, made once; each iteration times one call.
constexpr const char* kSetUp = R"(
import numpy, random, sys, t406
random.seed(1)
letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ578 "
text = "".join(random.choice(letters) for _ in range(count))
keys = t406.read_keys(text)
assert len(keys) == count
)";

/// The Python names the runs share; made at the first run, let go before the interpreter ends.
std::optional<py::dict> SharedScope;

py::dict& Scope() {
  if (!SharedScope) {
    SharedScope.emplace();
    (*SharedScope)["count"] = kKeys;
    py::module_::import("sys").attr("path").attr("insert")(0, T406_PYTHON_MODULE_DIR);
    py::exec(kSetUp, *SharedScope);
  }
  return *SharedScope;
}

void RunPython(benchmark::State& state, const char* call) {
  py::dict& scope = Scope();
  const py::module_ builtins = py::module_::import("builtins");
  const py::object compiled = builtins.attr("compile")(call, "bench", "eval");
  const py::object session = py::module_::import("t406").attr("Session");
  for (auto _ : state) {
    state.PauseTiming();
    scope["session"] = session();
    state.ResumeTiming();
    builtins.attr("eval")(compiled, scope);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kKeys));
}

void BM_PythonType1MB(benchmark::State& state) { RunPython(state, "session.type(text)"); }
BENCHMARK(BM_PythonType1MB)->Unit(benchmark::kMillisecond);

void BM_PythonCode1MB(benchmark::State& state) { RunPython(state, "session.code(keys)"); }
BENCHMARK(BM_PythonCode1MB)->Unit(benchmark::kMillisecond);

/// Keeps each run's rate, to print the ratios after the usual report.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto rate = run.counters.find("items_per_second");
      if (rate != run.counters.end() && run.aggregate_name.empty()) Rates[run.benchmark_name()] = rate->second;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> Rates;
};

}  // namespace

int main(int argc, char** argv) {
  const py::scoped_interpreter python;
  benchmark::Initialize(&argc, argv);
  RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double core = reporter.Rates["BM_Keystroke"];
  if (core > 0) {
    for (const auto& [name, goal] : {std::pair{"BM_PythonType1MB", 0.8}, std::pair{"BM_PythonCode1MB", 0.95}}) {
      const auto found = reporter.Rates.find(name);
      if (found == reporter.Rates.end()) continue;
      std::printf("%-18s / BM_Keystroke = %.2f (goal at least %.2f)\n", name, found->second / core, goal);
    }
  }
  SharedScope.reset();
  benchmark::Shutdown();
  return 0;
}
