#include "ToolRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef T406_CLI_PATH
#error "T406_CLI_PATH must name the built t406-cli"
#endif

extern char** environ;

namespace t406::test {

namespace {

/// A file in the temporary directory, removed when it goes out of scope.
class TempFile {
 public:
  explicit TempFile(const std::string& content = "") {
    char name[] = "/tmp/t406-cli-test-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) throw std::runtime_error("cannot create a temporary file");
    Name = name;
    if (!content.empty() && write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
      close(fd);
      throw std::runtime_error("cannot write a temporary file");
    }
    close(fd);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() { std::remove(Name.c_str()); }

  const std::string& Path() const { return Name; }
  std::string Read() const {
    std::ifstream file(Name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
  }

 private:
  std::string Name;
};

/// Starts t406-cli with these arguments and file actions and waits for it. The tool
/// starts with SIGPIPE at its default, as from a shell, whatever the runner inherited.
int Spawn(const std::vector<std::string>& args, posix_spawn_file_actions_t& actions) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::vector<char*> argv;
  std::string program = T406_CLI_PATH;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ToolResult RunTool(const std::vector<std::string>& args, const std::string& input) {
  const TempFile in(input);
  const TempFile out;
  const TempFile err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.Path().c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.Path().c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.Path().c_str(), O_WRONLY | O_TRUNC, 0);
  ToolResult result;
  result.exitCode = Spawn(args, actions);
  result.out = out.Read();
  result.err = err.Read();
  return result;
}

ToolResult RunToolLosingOutput(const std::vector<std::string>& args, LostOutput lost) {
  const TempFile err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.Path().c_str(), O_WRONLY | O_TRUNC, 0);
  int pipeEnds[2] = {-1, -1};
  switch (lost) {
    case LostOutput::FullDisk:
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
      break;
    case LostOutput::Closed:
      posix_spawn_file_actions_addclose(&actions, 1);
      break;
    case LostOutput::ClosedPipe:
      if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
      close(pipeEnds[0]);
      posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
      posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
      break;
  }
  ToolResult result;
  result.exitCode = Spawn(args, actions);
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  result.err = err.Read();
  return result;
}

nlohmann::json RunJson(std::vector<std::string> args, const std::string& input) {
  args.insert(args.begin(), "--json");
  const ToolResult result = RunTool(args, input);
  if (result.exitCode != 0) throw std::runtime_error("t406-cli failed: " + result.err);
  const std::vector<std::string> lines = Lines(result.out);
  if (lines.empty()) throw std::runtime_error("t406-cli printed nothing");
  return nlohmann::json::parse(lines.back());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace t406::test
