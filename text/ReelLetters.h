#pragma once

#include <string>

namespace t406 {

/// The position 0..29 that a letter of the reel alphabet names, in either case; -1 for
/// any other character.
int ReelLetterIndex(char32_t ch);
/// Letters from..to of the reel alphabet as UTF-8, for messages.
std::string ReelLettersUtf8(int from, int to);

}  // namespace t406
