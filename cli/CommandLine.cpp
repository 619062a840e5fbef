/*
 * Turns the program's arguments into one RunSettings, or answers --help and --version itself. The
 * work has two stages: Parse lets CLI11 write raw words, flags and strings into the members of a
 * CommandLine, and Result then translates them into mode indices, key text and the cipher key.
 * Result lays the values over each other in a fixed order, from the base key to the single reels
 * and positions, so its steps can't be swapped freely. Wrong usage found by Parse leaves as a
 * UsageError.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "CliHelp.h"
#include "KeyOptions.h"
#include "OptionSuggestion.h"
#include "CharacterQuoting.h"
#include "ReelOptions.h"
#include "SettingWords.h"
#include "StandardOutput.h"
#include "T406Version.h"
#include "UsageError.h"

#ifndef T406_COPYRIGHT
// A build may define its own holder; it must be a string literal, because VersionText joins it to
// its neighbours at compile time.
#define T406_COPYRIGHT "The T406 developers"
#endif

namespace t406 {

namespace {

/// The words an option takes, its default and where its item index goes.
struct WordOption {
  const char* name;
  std::span<const std::string_view> words;
  std::string value;
  // Not owned: it points at the int that Result fills with the position of value in words.
  int* index;
  const char* help;
};

std::string Joined(const std::vector<std::string>& words, std::string_view separator = " ") {
  std::string text;
  for (const std::string& word : words) {
    // Compared by address and not by text, so that a repeated word keeps its separator: the keys
    // AA AA give "AA AA". An empty list never reaches front().
    if (&word != &words.front()) text += separator;
    text += word;
  }
  return text;
}

/// The help says the words in plain English ("one of plain, decipher, encipher; default
/// encipher"), so the check's own list is left out of it.
void AddWordOption(CLI::App& app, WordOption& option) {
  const std::vector<std::string> words(option.words.begin(), option.words.end());
  const std::string help = std::string(option.help) + ": one of " + Joined(words, ", ") + "; default " + option.value;
  // CLI11 keeps a reference to option.value and writes the parsed word there. An option that isn't
  // given leaves the default in place, so Result can look up value in either case. The WordOption
  // must therefore outlive the parse and stay at its address.
  app.add_option(option.name, option.value, help)
      ->transform(WordCheck(words, true))
      ->type_name("WORD");
}

constexpr const char* kUsage = "t406-cli [OPTIONS] [KEYS...]";

constexpr const char* kDescription =
    "Strikes keys on the Tolvan T406-8B cipher machine and prints the tape.\n\n"
    "Each character of KEYS (or of standard input when no KEYS are given; line breaks are "
    "ignored) names one key cap: its large legend (A-Z in either case, 2, 5, 7, 8, and a "
    "space for the space bar) or its Cyrillic letter. With --chars numerals and a ciphering "
    "mode a digit names the light-cyan cap that carries it. In decipher mode blanks are "
    "ignored, so a grouped message can be pasted as printed. After -- every argument is keys, "
    "even one that begins with a dash.";

// The first example shows the grouping: the eleven characters of HELLO WORLD, blank included, come
// out as groups of 5, 5 and 1.
constexpr const char* kFooter =
    "Examples:\n"
    "  t406-cli HELLO WORLD                        prints JNKZX E8L5U A\n"
    "  t406-cli --mode decipher JNKZX E8L5U A      prints HELLO WORLD\n"
    "  echo 5834976201 | t406-cli --chars numerals --print numbers --json\n"
    "  t406-cli --trace HELLO | jq -c .            one JSON object a line\n"
    "\n"
    "Bad input is reported on one line of standard error with exit code 2; output\n"
    "that cannot be written, or input that cannot be read, gives exit code 1.";

/// What --version prints, as GNU tools word it.
std::string VersionText() {
  return std::string("t406-cli ") + version::kShown +
         "\n"
         "Copyright (C) " T406_COPYRIGHT
         "\n"
         "License MIT: <https://opensource.org/licenses/MIT>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

/// An argument that names no option: the nearest option, where one is near, and --help.
[[noreturn]] void UnknownOption(const std::string& given, const CLI::App& app) {
  const std::vector<std::string> names = LongOptionNames(app);
  std::string message = "unknown option '" + given + "'";
  // With no near name the message goes straight on to the pointer to --help.
  if (const auto nearest = NearestOption(given, names)) message += "; did you mean '" + *nearest + "'?";
  throw UsageError(message + " (see t406-cli --help)");
}

/// The tool's options, bound to the values they read.
class CommandLine {
 public:
  CommandLine() : App("", "t406-cli") {
    App.set_help_flag("-h,--help", "Show this help and exit");
    App.set_version_flag("--version", VersionText(), "Show the version, the copyright and the licence and exit");
    // Unknown options are answered with the nearest one (see Parse).
    App.allow_extras();
    for (WordOption& option : Words) AddWordOption(App, option);
    // Values collect in ReelValues in the order given. A vector option would otherwise go on
    // taking the arguments behind it; with allow_extra_args(false) each --reel takes one value,
    // and a following HELLO remains a key.
    App.add_option("--reel", ReelValues,
                   "Settings of reel N (1..10): TYPE and MAZE 0..9, SIDE 1 or 2, RIM and SHIFT 0..29; "
                   "TYPE, MAZE, RIM and SHIFT also as reel letters. Repeatable; the last one for a reel holds")
        ->type_name("N:TYPE,MAZE,SIDE,RIM,SHIFT")
        ->allow_extra_args(false);
    // The pointer is kept so that Result can ask whether --pos was given at all, instead of
    // judging by an empty string.
    PositionOption = App.add_option("--pos", Positions,
                                    "Start positions of reels 1..10: ten comma-separated numbers 0..29 "
                                    "or a word of ten reel letters")
                         ->type_name("P");
    App.add_flag("--skip-dead", Settings.skipDead, "Skip keys that are dead in the modes and count them on standard error");
    App.add_flag("--digits", Settings.digits,
                 "Also print a second reading of the tape: the tape in letters with each light-cyan cap "
                 "read as the digit it carries");
    App.add_flag("--json", Settings.json, "Print one JSON object with the tape, counters, positions and settings");
    App.add_flag("--trace", Settings.trace,
                 "Print JSON lines only: one per keystroke with the signal's road and the stepping, then the "
                 "tape as one last object ({\"tape\": ...}, or the --json record)");
    App.add_option("KEYS", Keys, "Keys to strike, joined by single spaces; none: standard input")
                    ->type_name("KEYS");
    KeySheet.Add(App);
  }

  /// Parses the arguments; false when --help or --version has been answered on standard
  /// output (which throws when that answer is lost).
  bool Parse(int argc, const char* const* argv) {
    // After "--" every argument is keys, however it begins; CLI11 sees only those before.
    const int end = static_cast<int>(std::find(argv, argv + argc, std::string_view("--")) - argv);
    // For "t406-cli --json -- -A B" end is 2: CLI11 gets the first two arguments and AfterOptions
    // gets -A and B. Without "--" find returns argv + argc, so end equals argc and nothing is set
    // aside.
    if (end < argc) AfterOptions.assign(argv + end + 1, argv + argc);
    // CLI11 reports help and version requests as exceptions derived from ParseError, so their
    // handlers must stand before the general one, or both would end as usage errors.
    try {
      App.parse(end, argv);
    } catch (const CLI::CallForHelp&) {
      Answer(HelpText(WithOptionsOf(App, HelpPage{kUsage, kDescription, kFooter, {}, {}})));
      return false;
    } catch (const CLI::CallForVersion&) {
      Answer(VersionText());
      return false;
    } catch (const CLI::ParseError& error) {
      throw UsageError(OneLine(error.what()));
    }
    // Because extras are allowed, parse() doesn't throw for an unknown option but leaves it in
    // remaining(). This check turns it into an error; only the first one is named.
    if (const std::vector<std::string> extras = App.remaining(); !extras.empty()) UnknownOption(extras.front(), App);
    return true;
  }

  /// The run's settings from the parsed values.
  RunSettings Result() {
    // Goes first because it also sets Series, which is read below. Call Result once, after Parse
    // has returned true: a second call would append AfterOptions to Keys again.
    for (WordOption& option : Words) *option.index = WordIndex(option.words, option.value);
    Keys.insert(Keys.end(), AfterOptions.begin(), AfterOptions.end());
    // "HELLO -- -A" becomes "HELLO -A". With no keys at all keyText stays empty as an optional,
    // which is how a run on standard input is told apart.
    if (!Keys.empty()) Settings.keyText = Joined(Keys);
    // Needs keyText settled, since the base key is chosen with the knowledge of whether keys came
    // as arguments. The lines below overwrite parts of this key and so must follow it.
    Settings.key = KeySheet.BaseKey(Settings.keyText.has_value());
    // Series holds an index even when --series wasn't typed, because of its default 6k. The count
    // keeps that default from replacing the series of a key that was given, while a typed --series
    // still wins.
    if (!KeySheet.KeyGiven() || App.get_option("--series")->count() > 0) Settings.key.series = SeriesOfWord(Series);
    for (const std::string& value : ReelValues) {
      const ReelOption reel = ParseReelOption(value);
      // Reels are numbered from 1 on the command line and from 0 in the array, so reel 10 goes to
      // index 9. A later value for the same reel overwrites the earlier one.
      Settings.key.reels[reel.reel - 1] = reel.setting;
    }
    if (PositionOption->count() > 0) Settings.key.positions = ParsePositions(Positions);
    // Comes last, so that it is handed settings whose modes, key text and key are already in
    // place.
    KeySheet.Request(Settings);
    return Settings;
  }

 private:
  static void Answer(std::string_view text) {
    // Flushed at once, so that a lost answer shows here, before Parse returns false.
    WriteOut(text);
    FlushOut();
  }

  // Written in both stages: CLI11 sets the bound flags during Parse, and Result fills in the
  // modes, key text and key.
  RunSettings Settings;
  int Series = 0;
  // The last pointers lead into Settings and Series of this same object, and CLI11 holds
  // references to the values, so a CommandLine has to stay where it was built.
  std::array<WordOption, 6> Words = {
      WordOption{"--mode", kModeWords, "encipher", &Settings.modes.deCodeMode, "Ciphering mode"},
      WordOption{"--chars", kCharsWords, "letters", &Settings.modes.mode30_10, "Character mode, 30 letters or 10 numerals"},
      WordOption{"--special", kSpecialWords, "rus", &Settings.modes.specialMode, "Special mode, RUS (30 ch) or LAT (26 ch)"},
      WordOption{"--print", kPrintWords, "letters", &Settings.modes.printingMode, "Printing mode"},
      WordOption{"--groups", kGroupsWords, "on", &Settings.modes.groups5Mode, "Groups of five characters when enciphering"},
      WordOption{"--series", kSeriesWords, "6k", &Series, "Reel series of all ten reels"},
  };
  std::vector<std::string> ReelValues;
  std::string Positions;
  std::vector<std::string> Keys;
  std::vector<std::string> AfterOptions;  ///< the arguments after "--"
  CLI::App App;
  // Owned by App; set in the constructor.
  CLI::Option* PositionOption = nullptr;
  KeyOptions KeySheet;
};

}  // namespace

// An empty result means that help or the version has been printed and there is nothing to run. A
// UsageError passes through to the caller.
std::optional<RunSettings> ParseCommandLine(int argc, const char* const* argv) {
  CommandLine commandLine;
  if (!commandLine.Parse(argc, argv)) return std::nullopt;
  return commandLine.Result();
}

}  // namespace t406
