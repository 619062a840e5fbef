#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace t406::test {

/// What one run of t406-cli gave.
struct ToolResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

/// Runs the built t406-cli with these arguments, feeding input on standard input.
ToolResult RunTool(const std::vector<std::string>& args, const std::string& input = "");

/// Where standard output goes when it cannot take what the tool writes.
enum class LostOutput {
  FullDisk,    ///< /dev/full: every write fails with ENOSPC
  Closed,      ///< no descriptor 1 at all
  ClosedPipe,  ///< a pipe whose reading end is already closed
};

/// Runs the built t406-cli with its standard output lost in one of these ways; out stays
/// empty.
ToolResult RunToolLosingOutput(const std::vector<std::string>& args, LostOutput lost);

/// Runs it with standard input opened from this path (a folder, /proc/self/mem, ...), or
/// with no descriptor 0 at all when the path is empty.
ToolResult RunToolReadingFrom(const std::vector<std::string>& args, const std::string& inputPath);

/// Runs it with standard input a terminal on which typed is typed, then end of file.
ToolResult RunToolOnTerminal(const std::vector<std::string>& args, const std::string& typed);

/// Runs it with standard input a pipe that gets written and is then held open, never
/// ended; the tool must end by itself within the seconds given (exitCode -1 if not).
ToolResult RunToolOnOpenPipe(const std::vector<std::string>& args, const std::string& written, int seconds);

/// Runs it with its address space limited to the bytes given and keys ('A') poured into
/// standard input until it ends.
ToolResult RunToolWithMemoryLimit(const std::vector<std::string>& args, std::size_t bytes);

/// Runs it with --json added and parses the last line of standard output.
nlohmann::json RunJson(std::vector<std::string> args, const std::string& input = "");

/// The lines of a text, without their line breaks.
std::vector<std::string> Lines(const std::string& text);

}  // namespace t406::test
