/*
 * Registers the key options with CLI11 and turns what was given into a start key and a request to
 * print keys. Add must run before the parse, and the parse before BaseKey, KeyGiven and Request,
 * because these read the option pointers that Add sets and the counts that parsing fills. Request
 * stores the outcome in the RunSettings, and AnswerKeyRequest later works from those settings
 * alone, printing one key or a generated list.
 */
#include "KeyOptions.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "CliHelp.h"
#include "JsonPieces.h"
#include "KeyGenerator.h"
#include "KeyList.h"
#include "KeyString.h"
#include "KeyText.h"
#include "SettingsRecord.h"
#include "StandardOutput.h"
#include "UsageError.h"

namespace t406 {

namespace {

using Json = nlohmann::ordered_json;

// The help text of --keygen spells this limit out, so the two must change together.
constexpr int kMostKeys = 100000;

// Reads to the end of the file, or throws. The size is checked after each piece, so an endless
// input is stopped at most one buffer (16384 bytes) past the limit.
std::string ReadAll(std::FILE* file, const std::string& name) {
  std::string text;
  char buffer[1 << 14];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, count);
    if (text.size() > kLargestKeyList) {
      throw UsageError("--key-file " + name + ": larger than a key list can be (96 MB)");
    }
  }
  // A file that cannot be read is no fault of its content: exit 1, as for standard input.
  if (std::ferror(file)) throw std::runtime_error("--key-file " + name + ": cannot read it: " + std::strerror(errno));
  return text;
}

// Opens, reads and closes the named file; "-" reads standard input, which is left open.
std::string ReadKeyFile(const std::string& name) {
  if (name == "-") return ReadAll(stdin, "-");
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("--key-file " + name + ": cannot open it: " + std::strerror(errno));
  try {
    std::string text = ReadAll(file, name);
    std::fclose(file);
    return text;
  } catch (...) {
    // The message already holds the text for errno at this point, so closing the file cannot
    // change the reason reported.
    std::fclose(file);
    throw;
  }
}

void WriteLine(const std::string& line) { WriteOut(line + "\n"); }

/// The key a sheet gives: its one key, or the key of that number in its list.
TKeySettings ChosenKey(const KeySheetText& sheet, std::optional<int> number, const std::string& where) {
  // Without a number the choice must be unambiguous: a list that holds just one key is accepted, a
  // longer one is refused with its numbers named.
  if (!number) {
    if (sheet.keys.size() == 1) return sheet.keys.front().key;
    throw UsageError(where + ": holds a list of " + std::to_string(sheet.keys.size()) + " keys (numbers " +
                     KeyNumbersText(sheet) + "); choose one with --key-number N");
  }
  // A number given for an unnumbered key is refused rather than ignored.
  if (!sheet.IsList()) throw UsageError(where + ": holds one key without a number; leave out --key-number");
  const KeySheetEntry* entry = sheet.Find(*number);
  if (entry == nullptr) {
    throw UsageError(where + ": the list holds no key " + KeyNumberText(*number) + "; its numbers are " +
                     KeyNumbersText(sheet));
  }
  return entry->key;
}

}  // namespace

void KeyOptions::Add(CLI::App& app) {
  KeyOption = app.add_option("--key", Key,
                             "Start from this key string (as --print-key prints it, a key-list line, or the JSON "
                             "record of --json); --series, --reel and --pos change it after")
                  ->type_name("STRING");
  KeyFileOption = app.add_option("--key-file", KeyFile, "Read the key string from FILE; - reads standard input")
                      ->type_name("FILE")
                      ->excludes(KeyOption);
  KeyNumberOption = app.add_option("--key-number", KeyNumber,
                                   "Take key N of the key list that --key-file or --key gives (as --keygen prints "
                                   "it: a number, a tab and a key a line, or one JSON record a line)")
                        ->type_name("N")
                        ->check(NumberCheck(1, kHighestKeyNumber));
  app.add_flag("--print-key", PrintKey,
               "Print the key string, with its check group, of the settings after all options; strike nothing");
  // CLI11 looks up an option excluded by name at once and throws if it does not exist, so --reel
  // and --pos must be on the app before Add is called.
  KeygenOption = app.add_option("--keygen", KeyCount,
                                "Print N random keys (1 to 100000), one a line: the number, a tab and the key "
                                "string with its check group (with --json one object a line); strike nothing")
                     ->type_name("N")
                     ->check(NumberCheck(1, kMostKeys))
                     ->excludes(KeyOption)
                     ->excludes(KeyFileOption)
                     ->excludes("--reel")
                     ->excludes("--pos")
                     ->excludes(KeyNumberOption);
  SeedOption = app.add_option("--seed", Seed,
                              "Make --keygen's list reproducible from seed S (SplitMix64). Seeded keys are NOT "
                              "secret: anyone with the seed has them. Without it keys come from the system's "
                              "random source")
                   ->type_name("S")
                   ->check(CLI::Validator(
                       [](const std::string& value) {
                         std::uint64_t seed = 0;
                         // Parsing must succeed and also use up the value: "12x" stops at the x
                         // and is refused, as are an empty value, a minus sign and a number past
                         // 64 bits. The empty string returned below is how a validator reports
                         // success.
                         const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
                         const bool whole = error == std::errc() && end == value.data() + value.size();
                         return whole ? std::string() : "must be a whole number 0 to 18446744073709551615, not " + value;
                       },
                       ""))
                   ->needs(KeygenOption);
}

bool KeyOptions::KeyGiven() const { return KeyOption->count() > 0 || KeyFileOption->count() > 0; }

TKeySettings KeyOptions::BaseKey(bool keysGiven) const {
  // With no key to start from, --key-number has nothing to choose from, so it is an error and not
  // silently dropped.
  if (!KeyGiven()) {
    if (KeyNumberOption->count() > 0) throw UsageError("--key-number takes a key of the list that --key-file gives; give --key-file FILE");
    return TKeySettings{};
  }
  const bool fromInput = KeyFileOption->count() > 0 && KeyFile == "-";
  // Keys to strike would otherwise come from standard input too, which reading the key uses up to
  // its end. --print-key strikes nothing, so it may go without them.
  if (fromInput && !keysGiven && !PrintKey) {
    throw UsageError("--key-file - reads the key from standard input, so give the keys to strike as arguments");
  }
  const std::string where = KeyOption->count() > 0 ? "--key" : "--key-file " + KeyFile;
  // At most one of the two options is present here, because --key-file excludes --key.
  const std::string text = KeyOption->count() > 0 ? Key : ReadKeyFile(KeyFile);
  // Whether the text is a list is known only once it is parsed, so the smaller limit for a single
  // key has to be applied afterwards.
  const KeySheetText sheet = ReadKeySheetText(text);
  if (!sheet) throw UsageError(where + ": " + sheet.error);
  // A list may be long; a single key stays as small as a key sheet is.
  if (!sheet.IsList() && text.size() > kLargestKeySheet) {
    throw UsageError(where + ": larger than a key file can be (1 MB)");
  }
  // The count, not the value, tells whether a number was given; KeyNumber is 0 when the option is
  // absent.
  return ChosenKey(sheet, KeyNumberOption->count() > 0 ? std::optional(KeyNumber) : std::nullopt, where);
}

void KeyOptions::Request(RunSettings& settings) const {
  settings.printKey = PrintKey;
  if (KeygenOption->count() > 0) {
    if (PrintKey) throw UsageError("--keygen and --print-key cannot go together");
    // Seed 0 is a valid seed, so again the count decides; without --seed the request carries none.
    settings.keygen = KeyListRequest{KeyCount, SeedOption->count() > 0 ? std::optional(Seed) : std::nullopt};
  }
  // The two requests cannot both be set by now, so the message names the right option. This test
  // needs settings.keyText filled in before the call.
  if ((PrintKey || settings.keygen) && settings.keyText) {
    throw UsageError(std::string(PrintKey ? "--print-key" : "--keygen") + " strikes nothing; give no keys to strike");
  }
}

bool AnswerKeyRequest(const RunSettings& settings) {
  if (settings.printKey) {
    const std::string key = KeyString(settings.key);
    WriteLine(settings.json ? JsonLine(Json{{"key", key}, {"settings", SettingsRecord(settings.modes, settings.key)}})
                            : key);
    return true;
  }
  if (!settings.keygen) return false;
  // One source serves the whole list. With a seed, a source made anew for each key would give the
  // same key on every line.
  KeySource source(settings.keygen->seed);
  for (int number = 1; number <= settings.keygen->count; ++number) {
    // Only the series is taken over from the settings' key. Each key is written as soon as it is
    // drawn, so the list is never held in memory.
    const TKeySettings key = RandomKey(source, settings.key.series);
    const std::string text = KeyString(key);
    if (settings.json) {
      WriteLine(JsonLine(Json{{"number", number}, {"key", text}, {"settings", SettingsRecord(settings.modes, key)}}));
    } else {
      WriteLine(KeyNumberText(number) + "\t" + text);
    }
  }
  return true;
}

}  // namespace t406
