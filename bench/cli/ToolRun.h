#pragma once
// t406-cli run on a file of keys, for the benchmarks that measure the tool.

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

namespace t406::bench {

// The caps live when enciphering "30 letters": every large legend but 2, and the space bar.
inline constexpr std::string_view kLiveKeys = "FADULT5PBRKVZJGHCNE7QWXIOSM8Y ";

/// `count` live keys, the same in every run.
inline std::string RandomLiveKeys(std::size_t count) {
  std::mt19937 random(406);
  std::uniform_int_distribution<std::size_t> pick(0, kLiveKeys.size() - 1);
  std::string keys(count, ' ');
  for (char& key : keys) key = kLiveKeys[pick(random)];
  return keys;
}

/// A file holding the keys, removed at the end of the run.
class KeyFile {
 public:
  explicit KeyFile(std::string_view keys) {
    char name[] = "/tmp/t406-bench-keys-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0 || write(fd, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
      throw std::runtime_error("cannot write the key file");
    }
    close(fd);
    Name = name;
  }
  KeyFile(const KeyFile&) = delete;
  KeyFile& operator=(const KeyFile&) = delete;
  ~KeyFile() { std::remove(Name.c_str()); }
  const char* Path() const { return Name.c_str(); }

 private:
  std::string Name;
};

/// Runs t406-cli (with one option, or none) on the file as standard input, its output
/// discarded; whether it succeeded.
inline bool RunTool(const char* input, std::string option = {}) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string program = T406_CLI_PATH;
  char* argv[] = {program.data(), option.empty() ? nullptr : option.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace t406::bench
