#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "RunSettings.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace t406 {

/// The key options of the tool: --key, --key-file, --key-number, --print-key, --keygen
/// and --seed.
class KeyOptions {
 public:
  /// Adds the options to the command line.
  void Add(CLI::App& app);

  /// The key the run starts from: the one --key or --key-file gives, else the start
  /// key. --series, --reel and --pos are applied after it, wherever they stand. Throws
  /// UsageError for a key that cannot be read and for options that cannot go together.
  TKeySettings BaseKey(bool keysGiven) const;
  /// Whether a key was given, so that --series changes it only when given itself.
  bool KeyGiven() const;
  /// Fills in what the run does with the key options: print the key, or a key list.
  void Request(RunSettings& settings) const;

 private:
  std::string Key;
  std::string KeyFile;
  bool PrintKey = false;
  int KeyNumber = 0;
  int KeyCount = 0;
  std::uint64_t Seed = 0;
  CLI::Option* KeyOption = nullptr;
  CLI::Option* KeyFileOption = nullptr;
  CLI::Option* KeyNumberOption = nullptr;
  CLI::Option* KeygenOption = nullptr;
  CLI::Option* SeedOption = nullptr;
};

/// Answers --print-key and --keygen on standard output. False when the run asks for
/// neither, and keys are to be struck.
bool AnswerKeyRequest(const RunSettings& settings);

}  // namespace t406
