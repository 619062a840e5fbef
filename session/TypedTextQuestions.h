#pragma once

#include <string>
#include <string_view>

#include "KeyReader.h"

namespace t406 {

// The words a message box (the window's, the page's) asks or tells about the faults of
// a typed text, in UTF-8. The tool words its faults on one line of its own.

/// The question when characters of a text name no key cap: how many, and the first
/// with its line and column.
std::string NoCapQuestion(const SkippedKeys& skipped);
/// The question when keys of a text are dead in the modes (named as the selectors show them).
std::string DeadKeyQuestion(const SkippedKeys& skipped, const TMachineModes& modes);
/// The two modes that decide the live caps as the selectors show them:
/// "Encipher" with "30 letters".
std::string LiveKeyModes(const TMachineModes& modes);
/// The error when a text is no UTF-8; source names where it came from.
std::string NotUtf8Message(const KeyFault& fault, std::string_view source);

}  // namespace t406
