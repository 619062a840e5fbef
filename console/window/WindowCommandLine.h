#pragma once

#include <optional>
#include <string>
#include <vector>

#include "KeyList.h"
#include "KeyMaps.h"
#include "KeyString.h"

namespace t406 {

/// What the window's command line asks for, read before the application object exists
/// so that --help and --version need no display.
struct WindowStart {
  /// Set when the program ends at once: 0 after --help or --version, 2 after a bad
  /// argument, an unreadable key sheet or a key the window cannot take.
  std::optional<int> exitCode;
  std::string standardOutput;  ///< what --help or --version prints
  std::string standardError;   ///< one line naming what is wrong
  /// The program name and Qt's own options with their values, in their order: what the
  /// application object is given. None of t406's own arguments is among them.
  std::vector<std::string> qtArguments;
  std::optional<TKeySettings> key;  ///< the key of --key STRING or of FILE
  /// A key list of FILE (or --key) given without --key-number: the window opens with the
  /// chooser of its keys.
  std::optional<KeySheetText> keyList;
  std::string keyListSource;  ///< where the list came from, as the chooser names it
  TKeyMap keyMap = TKeyMap::ByPlace;  ///< --keys letter|place
};

/// Reads `t406 [--keys letter|place] [--key STRING | FILE] [--key-number N]` beside Qt's own options (-style, -platform,
/// -display, -geometry, ... with their values, with one or two dashes), which are
/// recognised by name and left to Qt, never taken for a FILE.
WindowStart ReadWindowCommandLine(int argc, const char* const* argv);

}  // namespace t406
