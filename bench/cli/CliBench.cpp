// The tool's whole pipeline on a long message: reading and checking 10 MB of keys from
// standard input, striking them, and writing the JSON record. Compare its keys per
// second with the core's BM_Keystroke (see compare-with-core).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#ifndef T406_CLI_PATH
#error "T406_CLI_PATH must name the built t406-cli"
#endif

extern char** environ;

namespace {

constexpr std::size_t kMessageBytes = 10 * 1024 * 1024;
// The caps live when enciphering "30 letters": every large legend but 2, and the space bar.
constexpr std::string_view kLiveKeys = "FADULT5PBRKVZJGHCNE7QWXIOSM8Y ";

/// A file of random live keys, removed at the end of the run.
class MessageFile {
 public:
  MessageFile() {
    std::mt19937 random(406);
    std::uniform_int_distribution<std::size_t> pick(0, kLiveKeys.size() - 1);
    std::string keys(kMessageBytes, ' ');
    for (char& key : keys) key = kLiveKeys[pick(random)];
    char name[] = "/tmp/t406-cli-bench-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0 || write(fd, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
      throw std::runtime_error("cannot write the message file");
    }
    close(fd);
    Name = name;
  }
  MessageFile(const MessageFile&) = delete;
  MessageFile& operator=(const MessageFile&) = delete;
  ~MessageFile() { std::remove(Name.c_str()); }
  const char* Path() const { return Name.c_str(); }

 private:
  std::string Name;
};

/// Runs t406-cli --json with the file on standard input and its output discarded.
bool RunTool(const char* input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string program = T406_CLI_PATH;
  std::string json = "--json";
  char* argv[] = {program.data(), json.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_CliJson10MB(benchmark::State& state) {
  static const MessageFile message;
  for (auto _ : state) {
    if (!RunTool(message.Path())) {
      state.SkipWithError("t406-cli failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kMessageBytes));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kMessageBytes));
}
BENCHMARK(BM_CliJson10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
