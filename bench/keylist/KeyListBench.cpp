// A key list of 100000 keys, as t406-cli --keygen 100000 writes it, read in both forms, and
// its keys' check groups alone. The reference is the check groups worked out with each key
// set through the reels' writers (every setting rebuilds the reel's rows), on a machine
// copied from the start settings. Every benchmark handles the same 100000 keys an
// iteration, so that the ratios printed at the end compare the same work:
//   BM_CheckGroups over BM_CheckGroupsByWriters: the keys set once a reel;
//   BM_ReadKeyList and BM_ReadKeyListJson over it: a whole list read, the goal being a
//   list read in well under a second.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "KeyCheckGroup.h"
#include "KeyGenerator.h"
#include "KeyList.h"
#include "KeyString.h"
#include "Modes.h"
#include "Printer.h"
#include "RatioReporter.h"
#include "SettingsRecord.h"

namespace {

constexpr int kListKeys = 100000;

const std::vector<t406::TKeySettings>& Keys() {
  static const std::vector<t406::TKeySettings> keys = [] {
    t406::KeySource source(7);
    std::vector<t406::TKeySettings> made;
    made.reserve(kListKeys);
    for (int i = 0; i < kListKeys; ++i) made.push_back(t406::RandomKey(source));
    return made;
  }();
  return keys;
}

/// The list as --keygen writes it: the number, a tab and the key line; or one JSON record a line.
std::string ListText(bool json) {
  std::string text;
  int number = 0;
  for (const t406::TKeySettings& key : Keys()) {
    const std::string line = t406::KeyString(key);
    ++number;
    if (json) {
      const nlohmann::ordered_json record{{"number", number},
                                          {"key", line},
                                          {"settings", t406::SettingsRecord(t406::TMachineModes{}, key)}};
      text += record.dump() + "\n";
    } else {
      text += t406::KeyNumberText(number) + "\t" + line + "\n";
    }
  }
  return text;
}

/// A check group with the key set through the reels' writers, each setting rebuilding.
std::string CheckGroupByWriters(const t406::TKeySettings& key) {
  static const t406::TCipherMachine started = [] {
    t406::TCipherMachine machine;
    machine.ApplyStartSettings();
    return machine;
  }();
  t406::TCipherMachine machine = started;
  t406::ApplyKeySettings(machine, key);
  machine.UpdateModeIndex(t406::k30Letters, t406::kRus);
  t406::TPrinter printer;
  for (int stroke = 0; stroke < t406::kCheckStrokes; ++stroke) {
    machine.BitBtn12Click(0, t406::kEncipher, [&](std::int16_t v) {
      printer.PrintResult(v, t406::kEncipher, t406::kLetters, t406::kGroupsOff);
    });
  }
  return printer.Tape().substr(printer.Tape().size() - t406::kCheckGroupSize);
}

void BM_CheckGroupsByWriters(benchmark::State& state) {
  for (auto _ : state) {
    for (const t406::TKeySettings& key : Keys()) benchmark::DoNotOptimize(CheckGroupByWriters(key));
  }
  state.SetItemsProcessed(state.iterations() * kListKeys);
}
BENCHMARK(BM_CheckGroupsByWriters)->Arg(kListKeys)->Unit(benchmark::kMillisecond);

void BM_CheckGroups(benchmark::State& state) {
  // The reference and the check group must agree, or the ratio compares different work.
  for (int i = 0; i < 100; ++i) {
    if (t406::CheckGroup(Keys()[i]) != CheckGroupByWriters(Keys()[i])) {
      state.SkipWithError("the check groups disagree");
      return;
    }
  }
  for (auto _ : state) {
    for (const t406::TKeySettings& key : Keys()) benchmark::DoNotOptimize(t406::CheckGroup(key));
  }
  state.SetItemsProcessed(state.iterations() * kListKeys);
}
BENCHMARK(BM_CheckGroups)->Arg(kListKeys)->Unit(benchmark::kMillisecond);

void ReadList(benchmark::State& state, bool json) {
  const std::string text = ListText(json);
  const t406::KeySheetText read = t406::ReadKeySheetText(text);
  if (!read || read.keys.size() != Keys().size() || read.keys.back().key != Keys().back()) {
    state.SkipWithError("the list does not read back");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(t406::ReadKeySheetText(text));
  state.SetItemsProcessed(state.iterations() * kListKeys);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_ReadKeyList(benchmark::State& state) { ReadList(state, false); }
BENCHMARK(BM_ReadKeyList)->Arg(kListKeys)->Unit(benchmark::kMillisecond);

void BM_ReadKeyListJson(benchmark::State& state) { ReadList(state, true); }
BENCHMARK(BM_ReadKeyListJson)->Arg(kListKeys)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  t406::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
