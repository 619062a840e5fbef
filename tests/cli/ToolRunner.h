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

/// Runs it with --json added and parses the last line of standard output.
nlohmann::json RunJson(std::vector<std::string> args, const std::string& input = "");

/// The lines of a text, without their line breaks.
std::vector<std::string> Lines(const std::string& text);

}  // namespace t406::test
