#pragma once

#include <QString>
#include <string_view>

namespace t406 {

/// Code-page-1250 bytes (the tape) as text.
QString DecodeCp1250(std::string_view bytes);
/// Code-page-1251 bytes (the reel alphabet) as text.
QString DecodeCp1251(std::string_view bytes);
/// Letter i (0..29) of the reel alphabet.
QString CipherLetter(int index);

}  // namespace t406
