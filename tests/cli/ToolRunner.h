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

/// Runs it with --json added and parses the last line of standard output.
nlohmann::json RunJson(std::vector<std::string> args, const std::string& input = "");

/// The lines of a text, without their line breaks.
std::vector<std::string> Lines(const std::string& text);

}  // namespace t406::test
