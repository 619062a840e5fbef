/*
 * Runs the command-line tool as a child process under different kinds of standard input and
 * output, and hands back its exit code and what it wrote. The runners prepare descriptors 0 to 2
 * for the child, start it, wait for it, and only then read the captured output. Captured output
 * goes to temporary files, not pipes, so the child can write any amount without the parent having
 * to drain it meanwhile. Most runners share one spawning path; the memory-limited one forks by
 * itself, and the JSON helper builds on the plain run.
 */
#include "ToolRunner.h"

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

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
  // mkstemp creates the file and overwrites the X's in place, so the template must be a writable
  // array. With empty content the file stays empty, ready to receive a child's output.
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
  // A copy would remove the same path a second time, while the other object still uses it.
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() { std::remove(Name.c_str()); }

  const std::string& Path() const { return Name; }
  // Opens the file anew by its path, so it sees what the child wrote through its own descriptor.
  // The text is complete only once the child has ended.
  std::string Read() const {
    std::ifstream file(Name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
  }

 private:
  std::string Name;
};

/// The tool's argument vector: its path, then args.
struct Argv {
  // The pointers lead into this object's own strings and end with the null that exec requires.
  // They hold only while Program and Copies stay unchanged, and a copied Argv would still point
  // into the original.
  explicit Argv(const std::vector<std::string>& args) : Copies(args) {
    Pointers.push_back(Program.data());
    for (std::string& arg : Copies) Pointers.push_back(arg.data());
    Pointers.push_back(nullptr);
  }
  std::string Program = T406_CLI_PATH;
  std::vector<std::string> Copies;
  std::vector<char*> Pointers;
};

// A death by signal is reported the way a shell does it: SIGKILL, number 9, gives 137, while a
// normal exit with 2 gives 2.
int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

/// Starts t406-cli with these arguments and file actions; returns its pid. The tool
/// starts with SIGPIPE at its default, as from a shell, whatever the runner inherited.
pid_t Start(const std::vector<std::string>& args, posix_spawn_file_actions_t& actions) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Without this flag the signal set above is ignored. An ignored signal stays ignored across
  // exec, so the child would otherwise inherit that from the runner.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  Argv argv(args);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv.Program.c_str(), &actions, &attributes, argv.Pointers.data(), environ);
  // The caller's actions are destroyed here even when the start failed, so each actions object
  // serves for one start only.
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv.Program);
  return pid;
}

/// Starts t406-cli and waits for it; returns its exit code.
int Spawn(const std::vector<std::string>& args, posix_spawn_file_actions_t& actions) {
  int status = 0;
  waitpid(Start(args, actions), &status, 0);
  return ExitCode(status);
}

/// Waits up to the seconds given for the process to end; its exit code, or -1.
int WaitAtMost(pid_t pid, int seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs. On a timeout the child is left
  // running and unreaped, so the caller must end it and wait for it; -1 cannot be mistaken for an
  // exit code, as those are never negative.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ExitCode(status);
}

/// Standard output and error into the temporary files.
void OutputTo(posix_spawn_file_actions_t& actions, const TempFile& out, const TempFile& err) {
  // No O_CREAT is needed, because the TempFile objects have already created both files; hence the
  // mode of 0.
  posix_spawn_file_actions_addopen(&actions, 1, out.Path().c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.Path().c_str(), O_WRONLY | O_TRUNC, 0);
}

}  // namespace

ToolResult RunTool(const std::vector<std::string>& args, const std::string& input) {
  const TempFile in(input);
  const TempFile out;
  const TempFile err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.Path().c_str(), O_RDONLY, 0);
  OutputTo(actions, out, err);
  ToolResult result;
  result.exitCode = Spawn(args, actions);
  result.out = out.Read();
  result.err = err.Read();
  return result;
}

ToolResult RunToolReadingFrom(const std::vector<std::string>& args, const std::string& inputPath) {
  const TempFile out;
  const TempFile err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // An empty path means that the tool starts with descriptor 0 closed, which differs from an empty
  // input.
  if (inputPath.empty()) {
    posix_spawn_file_actions_addclose(&actions, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
  }
  OutputTo(actions, out, err);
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
      // Opening /dev/full succeeds, but each write to it fails with "no space left on device".
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
      break;
    case LostOutput::Closed:
      posix_spawn_file_actions_addclose(&actions, 1);
      break;
    case LostOutput::ClosedPipe:
      if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
      // With no reader left, a write by the tool raises SIGPIPE, which Start has put back to its
      // default.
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

ToolResult RunToolOnTerminal(const std::vector<std::string>& args, const std::string& typed) {
  const TempFile out;
  const TempFile err;
  int master = -1;
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("cannot open a terminal");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, slave, 0);
  posix_spawn_file_actions_addclose(&actions, master);
  posix_spawn_file_actions_addclose(&actions, slave);
  OutputTo(actions, out, err);
  const pid_t pid = Start(args, actions);
  close(slave);
  // The line, then the terminal's end-of-file character at the start of a line.
  const std::string keys = typed + "\n\x04";
  if (write(master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
    throw std::runtime_error("cannot type on the terminal");
  }
  ToolResult result;
  // On a timeout the result keeps exit code -1, and the child is killed and reaped before its
  // output is read.
  result.exitCode = WaitAtMost(pid, 30);
  if (result.exitCode < 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  // The master stays open until the child has ended, since closing it earlier would hang up the
  // terminal under the tool.
  close(master);
  result.out = out.Read();
  result.err = err.Read();
  return result;
}

ToolResult RunToolOnOpenPipe(const std::vector<std::string>& args, const std::string& written, int seconds) {
  const TempFile out;
  const TempFile err;
  int ends[2] = {-1, -1};
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  // The child must drop its copy of the write end, or it would keep its own input open and never
  // see the end of it.
  posix_spawn_file_actions_addclose(&actions, ends[1]);
  OutputTo(actions, out, err);
  const pid_t pid = Start(args, actions);
  close(ends[0]);
  if (write(ends[1], written.data(), written.size()) != static_cast<ssize_t>(written.size())) {
    throw std::runtime_error("cannot write the pipe");
  }
  ToolResult result;
  // The write end is still open here, so an exit code of 0 or more shows that the tool ended
  // without waiting for the end of its input. After a timeout, closing the pipe supplies that end,
  // and the wait that follows has no time limit.
  result.exitCode = WaitAtMost(pid, seconds);
  close(ends[1]);
  if (result.exitCode < 0) waitpid(pid, nullptr, 0);
  result.out = out.Read();
  result.err = err.Read();
  return result;
}

ToolResult RunToolWithMemoryLimit(const std::vector<std::string>& args, std::size_t bytes) {
  const TempFile out;
  const TempFile err;
  int ends[2] = {-1, -1};
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  // Built before the fork, because it allocates memory, which the child must not do between fork
  // and exec.
  Argv argv(args);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot fork");
  if (pid == 0) {
    // In the child only what is safe after fork: descriptors, the limit, exec.
    const rlimit limit{bytes, bytes};
    dup2(ends[0], 0);
    close(ends[0]);
    close(ends[1]);
    const int outFd = open(out.Path().c_str(), O_WRONLY | O_TRUNC);
    const int errFd = open(err.Path().c_str(), O_WRONLY | O_TRUNC);
    // The limit is set last, on the address space, with soft and hard values equal. Any failed
    // step ends the child with 127, as does a failed exec.
    if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
    signal(SIGPIPE, SIG_DFL);
    execve(argv.Program.c_str(), argv.Pointers.data(), environ);
    _exit(127);
  }
  // If the parent kept this read end, the writes below would block on a full pipe after the tool
  // has gone, instead of failing.
  close(ends[0]);
  // Keys until the tool stops reading; the runner takes the broken pipe as the end.
  const sighandler_t previous = signal(SIGPIPE, SIG_IGN);
  const std::string keys(1 << 16, 'A');
  while (write(ends[1], keys.data(), keys.size()) > 0) {
  }
  signal(SIGPIPE, previous);
  close(ends[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  ToolResult result;
  result.exitCode = ExitCode(status);
  result.out = out.Read();
  result.err = err.Read();
  return result;
}

nlohmann::json RunJson(std::vector<std::string> args, const std::string& input) {
  // Only the last output line is parsed, so keystroke lines printed ahead of it by --trace are
  // skipped.
  args.insert(args.begin(), "--json");
  const ToolResult result = RunTool(args, input);
  if (result.exitCode != 0) throw std::runtime_error("t406-cli failed: " + result.err);
  const std::vector<std::string> lines = Lines(result.out);
  if (lines.empty()) throw std::runtime_error("t406-cli printed nothing");
  return nlohmann::json::parse(lines.back());
}

// A final newline adds no empty line: "a\nb\n" gives two lines, and empty text gives none. Blank
// lines in between are kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace t406::test
