#pragma once

#include <string>

namespace t406 {

/// Where a quoted character is shown: a message box (the window, the page) shows any
/// printable character; a terminal line (t406-cli) only those that cannot upset it.
enum class QuoteRule {
  Dialog,    ///< "," (U+002C); a control, format, private or blank character by its code alone
  Terminal,  ///< ',' (U+002C) and ' ' (U+0020); outside Latin, Greek, Cyrillic and the like by its code alone
};

/// A character's code as U+XXXX (at least four hex digits, upper case).
std::string CodePointName(char32_t ch);

/// A character quoted in UTF-8 with its code, as the rule shows it.
std::string QuotedCharacter(char32_t ch, QuoteRule rule);

/// Whether a message box shows the character as a glyph: printable and not a blank.
bool IsVisibleCharacter(char32_t ch);

/// The text on one line: each line break (CR or LF) becomes a space.
std::string OneLine(std::string text);

}  // namespace t406
