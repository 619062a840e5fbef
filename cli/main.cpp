/*
 * Parses the command line, then answers a key request or strikes the run's keys. Exceptions end
 * here as one line on standard error and an exit code.
 */
#include <cstdio>
#include <exception>
#include <new>

#include "CommandLine.h"
#include "ErrorLine.h"
#include "KeyInput.h"
#include "KeyOptions.h"
#include "RunOutput.h"
#include "StandardOutput.h"
#include "UsageError.h"

namespace {

using namespace t406;

constexpr int kBadInput = 2;
constexpr int kFailure = 1;

int Run(const RunSettings& settings) {
  if (AnswerKeyRequest(settings)) {
    // This path never reaches the flush in StrikeAndPrint; flushing here lets a lost write still
    // throw and end in exit code 1.
    FlushOut();
    return 0;
  }
  RunKeys keys = ReadRunKeys(settings);
  StrikeAndPrint(settings, keys);
  if (keys.skippedDead > 0) {
    std::fprintf(stderr, "t406-cli: skipped %zu dead key%s\n", keys.skippedDead, keys.skippedDead == 1 ? "" : "s");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  EndQuietlyOnBrokenPipes();
  // UsageError derives from std::exception, so its handler must stand before the general one, or
  // bad input would exit with 1 instead of 2.
  try {
    const std::optional<RunSettings> settings = ParseCommandLine(argc, argv);
    return settings ? Run(*settings) : 0;
  } catch (const std::bad_alloc&) {
    std::fputs("t406-cli: input too large for memory\n", stderr);
    return kFailure;
  } catch (const UsageError& error) {
    std::fprintf(stderr, "t406-cli: %s\n", ErrorLine(error.what()).c_str());
    return kBadInput;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "t406-cli: %s\n", ErrorLine(error.what()).c_str());
    return kFailure;
  }
}
