/*
 * Turns the program's arguments into a WindowStart, which the functions here fill in by reference.
 * SplitArguments first parts Qt's options from the program's own, because CLI11 knows nothing of
 * Qt's and would hand them back as extras. CLI11 parses the rest, and ReadKey and TakeKey then
 * turn a key string or file into one key or a list for the chooser. A failure goes through Refuse,
 * which sets the exit code and the error line; a start that comes back without an exit code lets
 * the window open.
 */
#include "WindowCommandLine.h"

#include <CLI/CLI.hpp>

#include <array>
#include <span>
#include <string_view>

#include "CliHelp.h"
#include "KeySheetFile.h"
#include "OptionSuggestion.h"
#include "CharacterQuoting.h"
#include "VersionRecord.h"
#include "WindowKey.h"

namespace t406 {

namespace {

constexpr int kBadArgument = 2;
// No --key-number: the numbers of a list are 1 and above.
constexpr int kNoNumber = -1;

// Qt's own options that take a value, by name without dashes.
constexpr std::array<std::string_view, 16> kQtValueOptions = {
    "platform", "platformpluginpath", "platformtheme", "plugin",    "qwindowgeometry", "geometry",
    "qwindowtitle", "title",          "qwindowicon",   "icon",      "session",         "display",
    "name",     "style",              "stylesheet",    "visual"};
// Qt's options that take their value only after "=".
constexpr std::array<std::string_view, 1> kQtJoinedOptions = {"qmljsdebugger"};
// Qt's own options that stand alone.
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "testability",
                                                      "nograb",  "dograb",      "sync"};

constexpr const char* kUsage = "t406 [OPTIONS] [FILE]";

constexpr const char* kDescription =
    "The Tolvan T406-8B cipher machine in a window.\n\n"
    "With --key STRING or a key sheet FILE (a key string, a line of a key list or the JSON "
    "record of t406-cli --json) the window starts with that key's reels and positions; the "
    "modes, the tape and the counters start as always. A key list of t406-cli --keygen as "
    "FILE opens with a chooser of its keys, or gives key N with --key-number N. Qt's own "
    "options (-style, -platform, -display, -geometry, ...) are left to Qt; after -- every "
    "argument is a FILE. Without a display, use t406-cli.";

constexpr const char* kFooter =
    "Examples:\n"
    "  t406 key-sheet.txt                             the reels of a saved key sheet\n"
    "  t406 --key \"$(t406-cli --keygen 1 | cut -f2)\"  a new random key\n"
    "  t406 -style Adwaita-Dark                       dark menus and dialogs\n"
    "\n"
    "A bad argument, an unreadable FILE or a bad key is reported on one line of\n"
    "standard error with exit code 2, before any window opens. See man t406.";

/// The option's name without its dashes and any "=value", when it is one of Qt's.
std::optional<std::string_view> QtOptionName(std::string_view arg) {
  // A lone "-" is no option and stays with the program's own arguments.
  if (!arg.starts_with('-') || arg.size() < 2) return std::nullopt;
  // One or two dashes are equal here: "-style", "--style" and "--style=x" all give "style".
  // Without "=", find returns npos and substr keeps the whole rest. A bare "--" gives an empty
  // name, which matches no table.
  arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
  return arg.substr(0, arg.find('='));
}

bool IsIn(std::string_view name, std::span<const std::string_view> names) {
  for (const std::string_view known : names) {
    if (known == name) return true;
  }
  return false;
}

/// Splits Qt's options (and their values) from t406's own arguments. After "--" every
/// argument is t406's.
void SplitArguments(int argc, const char* const* argv, WindowStart& start, std::vector<std::string>& own) {
  start.qtArguments.emplace_back(argc > 0 ? argv[0] : "t406");
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Worked out before optionsEnded changes, so "--" itself still lands in own, where CLI11 needs
    // it to end its options too. Every later argument has no name, so even "-style" is passed on
    // as a FILE.
    const std::optional<std::string_view> name = optionsEnded ? std::nullopt : QtOptionName(arg);
    if (arg == "--") optionsEnded = true;
    const bool joined = arg.find('=') != std::string_view::npos;
    // The form has to fit as well as the name: "-sync" goes to Qt, but "-sync=1" and a
    // "-qmljsdebugger" without "=" fall through to own and are answered as unknown options.
    if (name && ((IsIn(*name, kQtFlags) && !joined) || (IsIn(*name, kQtJoinedOptions) && joined))) {
      start.qtArguments.emplace_back(arg);
    } else if (name && IsIn(*name, kQtValueOptions)) {
      start.qtArguments.emplace_back(arg);
      // The next argument is taken unseen as the value, so in "-style Fusion" the word "Fusion" is
      // not mistaken for a FILE. As the last argument, the option goes to Qt alone.
      if (!joined && i + 1 < argc) start.qtArguments.emplace_back(argv[++i]);
    } else {
      own.emplace_back(arg);
    }
  }
}

// Only records the failure; the caller must return at once, which the void functions below do with
// "return Refuse(...)".
void Refuse(WindowStart& start, const std::string& message) {
  start.exitCode = kBadArgument;
  start.standardError = "t406: " + OneLine(message) + "\n";
}

/// Takes the key of a sheet: its one key, the key numbered N, or (a list without N) the
/// list, for the chooser.
void TakeKey(WindowStart& start, KeySheetText sheet, int number, const std::string& where) {
  // Points into sheet, so it must not be used once sheet has been moved from; the branch that
  // moves it returns first.
  const KeySheetEntry* entry = nullptr;
  if (number != kNoNumber) {
    if (!sheet.IsList()) return Refuse(start, where + ": holds one key without a number; leave out --key-number");
    entry = sheet.Find(number);
    if (entry == nullptr) {
      return Refuse(start, where + ": the list holds no key " + KeyNumberText(number) + "; its numbers are " +
                               KeyNumbersText(sheet));
    }
  } else if (sheet.keys.size() == 1) {
    // A list of a single key also ends here, so it opens without the chooser.
    entry = &sheet.keys.front();
  } else {
    start.keyList = std::move(sheet);
    start.keyListSource = where;
    return;
  }
  // The key is stored only after this check, so start.key never holds one that WindowKeyFault
  // rejects. A list left to the chooser has returned above, its keys unchecked.
  if (const std::string fault = WindowKeyFault(entry->key); !fault.empty()) return Refuse(start, where + ": " + fault);
  start.key = entry->key;
}

/// Reads the key of --key (no file) or of a FILE.
void ReadKey(WindowStart& start, const std::string& keyText, const std::optional<std::string>& file, int number) {
  QByteArray text = QByteArray::fromStdString(keyText);
  std::string where = "--key";
  if (file) {
    const KeySheetFileResult read = ReadKeySheetFile(QString::fromLocal8Bit(file->c_str()));
    if (!read.Ok()) return Refuse(start, read.error.toStdString());
    text = read.bytes;
    where = *file;
  }
  // The length is passed explicitly, so a zero byte in the file does not cut the text short.
  KeySheetText sheet = ReadKeySheetText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  if (!sheet) return Refuse(start, where + ": " + sheet.error);
  if (file) {
    // Has to follow the parsing, since the limit is judged with the parsed sheet at hand.
    const QString tooLarge = KeySheetSizeFault(QString::fromLocal8Bit(file->c_str()), sheet, text.size());
    if (!tooLarge.isEmpty()) return Refuse(start, tooLarge.toStdString());
  }
  TakeKey(start, std::move(sheet), number, where);
}

WindowStart Answered(WindowStart& start, const std::string& text) {
  start.exitCode = 0;
  start.standardOutput = text;
  return start;
}

/// An argument that is neither an option of t406's or Qt's nor the one FILE.
std::string Unexpected(const std::string& given, const CLI::App& app) {
  if (!given.starts_with('-') || given == "-") return "one FILE only: '" + given + "' is one too many (see t406 --help)";
  std::string message = "unknown option '" + given + "'";
  if (const auto nearest = NearestOption(given, LongOptionNames(app))) message += "; did you mean '" + *nearest + "'?";
  return message + " (see t406 --help)";
}

}  // namespace

WindowStart ReadWindowCommandLine(int argc, const char* const* argv) {
  WindowStart start;
  std::vector<std::string> own;
  SplitArguments(argc, argv, start, own);
  CLI::App app("", "t406");
  app.set_help_flag("-h,--help", "Show this help and exit");
  const std::string version = "t406 " + GetVersionText(ProgramVersionRecord()).toStdString() + "\n";
  app.set_version_flag("--version", version, "Show the version and exit");
  // Unknown options are answered with the nearest one (see Unexpected).
  app.allow_extras();
  // CLI11 keeps references to these locals and writes to them during parse. Whether an option was
  // given is asked of count(), as an empty value would look like none.
  std::string keyText;
  std::string file;
  CLI::Option* keyOption =
      app.add_option("--key", keyText,
                     "Start with this key string (a key-list line or a JSON record of t406-cli --json too)")
          ->type_name("STRING");
  CLI::Option* fileOption =
      app.add_option("FILE", file, "Start with the key of this key sheet file; not with --key")->type_name("FILE");
  int number = 0;
  CLI::Option* numberOption =
      app.add_option("--key-number", number, "Take key N of the key list that FILE (or --key) holds")
          ->type_name("N")
          ->check(NumberCheck(1, kHighestKeyNumber));
  std::string keys = "place";
  app.add_option("--keys", keys,
                 "How the PC keys strike the caps: place (the default: the key at the cap's place on a US "
                 "keyboard) or letter (the letter the key types in the desktop's layout)")
      ->type_name("letter|place")
      ->transform(WordCheck({"letter", "place"}, true));
  // CLI11 takes a vector last argument first: "--key K" must arrive as "K", "--key".
  std::reverse(own.begin(), own.end());
  // Help and version requests are exceptions derived from ParseError, so their handlers must stand
  // before its own or they would be refused as bad arguments.
  try {
    app.parse(own);
  } catch (const CLI::CallForHelp&) {
    return Answered(start, HelpText(WithOptionsOf(app, HelpPage{kUsage, kDescription, kFooter, {}, {}})));
  } catch (const CLI::CallForVersion&) {
    return Answered(start, version);
  } catch (const CLI::ParseError& error) {
    Refuse(start, error.what());
    return start;
  }
  std::vector<std::string> extras = app.remaining();
  // CLI11 hands back the "--" that ended the options; what follows it was taken.
  std::erase(extras, "--");
  // Only the first extra is reported, keeping the answer to one line.
  if (!extras.empty()) {
    Refuse(start, Unexpected(extras.front(), app));
    return start;
  }
  if (fileOption->count() > 0 && keyOption->count() > 0) {
    Refuse(start, "give --key STRING or a FILE, not both");
    return start;
  }
  start.keyMap = keys == "letter" ? TKeyMap::ByLetter : TKeyMap::ByPlace;
  // The default 0 in number is never looked at; kNoNumber tells TakeKey that no number was given.
  const int chosen = numberOption->count() > 0 ? number : kNoNumber;
  if (fileOption->count() > 0) {
    ReadKey(start, keyText, file, chosen);
  } else if (keyOption->count() > 0) {
    ReadKey(start, keyText, std::nullopt, chosen);
  } else if (chosen != kNoNumber) {
    Refuse(start, "--key-number takes a key of the list that FILE holds; give FILE");
  }
  return start;
}

}  // namespace t406
