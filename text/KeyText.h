#pragma once

#include <string_view>

#include "KeyString.h"

namespace t406 {

/// Whether a text is meant as a key: after blanks, line breaks and an optional
/// key-list number it starts with a series token (6K or 3K, the K Latin or Cyrillic, in
/// either case) or with "{".
bool LooksLikeKey(std::string_view utf8);

/// Reads a key in either accepted form: a key line (what KeyString prints, a key-list
/// line included) or the JSON record of t406-cli --json. A leading UTF-8 byte-order
/// mark is skipped.
KeyTextResult ReadKeyText(std::string_view utf8);

}  // namespace t406
