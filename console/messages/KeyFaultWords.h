#pragma once

#include <QString>

#include "KeyReader.h"

namespace t406 {

/// A character as a box quotes it: "," (U+002C); a control character, a blank or an
/// invisible one by its code alone.
QString QuotedCharacter(char32_t ch);

/// The question when characters of a text name no key cap: how many, and the first
/// with its line and column.
QString NoCapQuestion(const SkippedKeys& skipped);
/// The question when keys of a text are dead in the modes (named as the selectors show them).
QString DeadKeyQuestion(const SkippedKeys& skipped, const QString& modes);
/// The error when a text is no UTF-8; source names where it came from.
QString NotUtf8Message(const KeyFault& fault, const QString& source);

}  // namespace t406
