#include "WindowCommandLine.h"

#include <CLI/CLI.hpp>

#include <array>
#include <span>
#include <sstream>
#include <string_view>

#include "KeySheetFile.h"
#include "VersionRecord.h"
#include "WindowKey.h"

namespace t406 {

namespace {

constexpr int kBadArgument = 2;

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

constexpr const char* kDescription =
    "The Tolvan T406-8B cipher machine in a window.\n"
    "With --key STRING or a key sheet FILE (a key string or the JSON record of t406-cli --json)\n"
    "the window starts with that key's reels and positions; the modes, tape and counters start\n"
    "as always. Qt's own options (-style, -platform, -display, -geometry, ...) are left to Qt.";

constexpr const char* kFooter =
    "Example:\n"
    "  t406 --key \"6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA8\"\n"
    "A bad argument, an unreadable FILE or a bad key is reported on one line of standard error\n"
    "with exit code 2, before any window opens.";

/// The option's name without its dashes and any "=value", when it is one of Qt's.
std::optional<std::string_view> QtOptionName(std::string_view arg) {
  if (!arg.starts_with('-') || arg.size() < 2) return std::nullopt;
  arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
  return arg.substr(0, arg.find('='));
}

bool IsIn(std::string_view name, std::span<const std::string_view> names) {
  for (const std::string_view known : names) {
    if (known == name) return true;
  }
  return false;
}

std::string OneLine(std::string text) {
  for (char& ch : text) {
    if (ch == '\n' || ch == '\r') ch = ' ';
  }
  return text;
}

/// Splits Qt's options (and their values) from t406's own arguments. After "--" every
/// argument is t406's.
void SplitArguments(int argc, const char* const* argv, WindowStart& start, std::vector<std::string>& own) {
  start.qtArguments.emplace_back(argc > 0 ? argv[0] : "t406");
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const std::optional<std::string_view> name = optionsEnded ? std::nullopt : QtOptionName(arg);
    if (arg == "--") optionsEnded = true;
    const bool joined = arg.find('=') != std::string_view::npos;
    if (name && ((IsIn(*name, kQtFlags) && !joined) || (IsIn(*name, kQtJoinedOptions) && joined))) {
      start.qtArguments.emplace_back(arg);
    } else if (name && IsIn(*name, kQtValueOptions)) {
      start.qtArguments.emplace_back(arg);
      if (!joined && i + 1 < argc) start.qtArguments.emplace_back(argv[++i]);
    } else {
      own.emplace_back(arg);
    }
  }
}

void Refuse(WindowStart& start, const std::string& message) {
  start.exitCode = kBadArgument;
  start.standardError = "t406: " + OneLine(message) + "\n";
}

/// Reads the key of --key (no file) or of a FILE.
void ReadKey(WindowStart& start, const std::string& keyText, const std::optional<std::string>& file) {
  std::string text = keyText;
  std::string where = "--key";
  if (file) {
    const KeySheetFileResult read = ReadKeySheetFile(QString::fromLocal8Bit(file->c_str()));
    if (!read.Ok()) return Refuse(start, read.error.toStdString());
    text = read.bytes.toStdString();
    where = *file;
  }
  const KeyTextResult key = ReadWindowKey(text);
  if (!key) return Refuse(start, where + ": " + key.error);
  start.key = key.key;
}

}  // namespace

WindowStart ReadWindowCommandLine(int argc, const char* const* argv) {
  WindowStart start;
  std::vector<std::string> own;
  SplitArguments(argc, argv, start, own);
  CLI::App app(kDescription, "t406");
  app.footer(kFooter);
  app.set_version_flag("--version", "t406 " + GetVersionText(ProgramVersionRecord()).toStdString());
  std::string keyText;
  std::string file;
  CLI::Option* keyOption = app.add_option("--key", keyText, "Start with this key string (or JSON record)");
  CLI::Option* fileOption =
      app.add_option("FILE", file, "Start with the key of this key sheet file")->excludes(keyOption);
  std::reverse(own.begin(), own.end());
  try {
    app.parse(own);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() != 0) {
      Refuse(start, error.what());
      return start;
    }
    std::ostringstream out;
    std::ostringstream err;
    app.exit(error, out, err);
    start.exitCode = 0;
    start.standardOutput = out.str();
    return start;
  }
  if (fileOption->count() > 0) {
    ReadKey(start, keyText, file);
  } else if (keyOption->count() > 0) {
    ReadKey(start, keyText, std::nullopt);
  }
  return start;
}

}  // namespace t406
