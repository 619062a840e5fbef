#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "ReelOptions.h"
#include "SettingWords.h"
#include "UsageError.h"

#ifndef T406_VERSION
#define T406_VERSION "unknown"
#endif

namespace t406 {

namespace {

/// The words an option takes, its default and where its item index goes.
struct WordOption {
  const char* name;
  std::span<const std::string_view> words;
  std::string value;
  int* index;
  const char* help;
};

void AddWordOption(CLI::App& app, WordOption& option) {
  const std::vector<std::string> words(option.words.begin(), option.words.end());
  app.add_option(option.name, option.value, option.help)
      ->check(CLI::IsMember(words, CLI::ignore_case))
      ->capture_default_str();
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (&word != &words.front()) text += ' ';
    text += word;
  }
  return text;
}

std::string OneLine(std::string text) {
  for (char& ch : text) {
    if (ch == '\n' || ch == '\r') ch = ' ';
  }
  return text;
}

constexpr const char* kDescription =
    "Strikes keys on the Tolvan T406-8B cipher machine and prints the tape.\n"
    "Each character of KEYS (or of standard input when no KEYS are given; line breaks are\n"
    "ignored) names one key cap: its large legend (A-Z in either case, 2, 5, 7, 8, and a\n"
    "space for the space bar) or its Cyrillic letter. With --chars numerals and a ciphering\n"
    "mode a digit names the light-cyan cap that carries it. In decipher mode blanks are\n"
    "ignored, so a grouped message can be pasted as printed.";

}  // namespace

std::optional<RunSettings> ParseCommandLine(int argc, const char* const* argv) {
  RunSettings settings;
  int series = 0;
  CLI::App app(kDescription, "t406-cli");
  app.set_version_flag("--version", "t406-cli " T406_VERSION);
  std::array options = {
      WordOption{"--mode", kModeWords, "encipher", &settings.deCodeMode, "Ciphering mode"},
      WordOption{"--chars", kCharsWords, "letters", &settings.mode30_10, "Character mode: 30 letters or 10 numerals"},
      WordOption{"--special", kSpecialWords, "rus", &settings.specialMode, "Special mode: RUS (30 ch) or LAT (26 ch)"},
      WordOption{"--print", kPrintWords, "letters", &settings.printingMode, "Printing mode"},
      WordOption{"--groups", kGroupsWords, "on", &settings.groups5Mode, "5-character groups when enciphering"},
      WordOption{"--series", kSeriesWords, "6k", &series, "Reel series of all ten reels"},
  };
  for (WordOption& option : options) AddWordOption(app, option);
  std::vector<std::string> reelValues;
  app.add_option("--reel", reelValues,
                 "Settings of reel N (1..10): TYPE and MAZE 0..9, SIDE 1|2, RIM and SHIFT 0..29; "
                 "TYPE, MAZE, RIM and SHIFT also as reel letters. Repeatable; the last one for a reel holds")
      ->type_name("N:TYPE,MAZE,SIDE,RIM,SHIFT")
      ->allow_extra_args(false);
  std::string positions;
  CLI::Option* positionOption = app.add_option("--pos", positions, "Start positions of reels 1..10: ten comma-separated numbers 0..29 "
                                     "or a word of ten reel letters")
      ->type_name("P");
  app.add_flag("--skip-dead", settings.skipDead, "Skip keys that are dead in the modes and count them on standard error");
  app.add_flag("--digits", settings.digits, "Also show the letter tape with the light-cyan caps read as their digits");
  app.add_flag("--json", settings.json, "Print one JSON object with the tape, counters, positions and settings");
  app.add_flag("--trace", settings.trace, "Print one JSON line per keystroke with the signal's road and the stepping");
  std::vector<std::string> keys;
  CLI::Option* keyOption = app.add_option("KEYS", keys, "Keys to strike, joined by single spaces");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) {
      app.exit(error);
      return std::nullopt;
    }
    throw UsageError(OneLine(error.what()));
  }

  for (WordOption& option : options) *option.index = WordIndex(option.words, option.value);
  settings.series = SeriesOfWord(series);
  for (const std::string& value : reelValues) {
    const ReelOption reel = ParseReelOption(value);
    settings.reels[reel.reel - 1] = reel.setting;
  }
  if (positionOption->count() > 0) settings.positions = ParsePositions(positions);
  if (keyOption->count() > 0) settings.keyText = Joined(keys);
  return settings;
}

}  // namespace t406
