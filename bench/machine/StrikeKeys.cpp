// Strikes N random keys in Encipher from the start settings, key by key ("keys"), as one
// run ("run") or not at all ("none": only the keys are made), and prints a sum of the
// results: a fixed amount of work for bench/machine/instructions to count under callgrind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "CipherMachine.h"
#include "StartMachine.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: bench_machine_strike N keys|run|none\n", stderr);
    return 2;
  }
  const auto count = static_cast<std::size_t>(std::strtoull(argv[1], nullptr, 10));
  const std::string_view way = argv[2];
  t406::TCipherMachine machine = t406::bench::StartMachine();
  std::vector<std::int8_t> keys(count);
  std::uint64_t state = 1;
  for (std::int8_t& key : keys) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    key = static_cast<std::int8_t>((state >> 33) % 31);
  }
  std::int64_t sum = 0;
  const auto print = [&sum](std::int16_t v) { sum += v; };
  if (way == "run") {
    machine.StrikeRun(keys, t406::kEncipher, print);
  } else if (way == "keys") {
    for (const std::int8_t key : keys) machine.BitBtn12Click(key, t406::kEncipher, print);
  } else {
    for (const std::int8_t key : keys) sum += key;
  }
  std::printf("%lld\n", static_cast<long long>(sum));
  return 0;
}
