#pragma once

#include <cstdint>
#include <string>

namespace t406 {

/// How the PC keys strike the caps.
enum class TKeyMap : std::uint8_t {
  ByPlace,   ///< the key at the cap's place on the machine, as on a US keyboard, whatever the layout
  ByLetter,  ///< the character the key types in the desktop's layout names the cap
};

/// The cap that a character typed by a PC key strikes by letter, or -1: the character
/// names its cap as the key reader reads it (Latin letters in either case, 2 5 7 8, the
/// Cyrillic lower-left letters, the space), and with "10 numerals" while ciphering a
/// digit names the light-cyan cap that carries it.
int CapStruckByLetter(char32_t ch, int deCodeMode, int mode30_10);

/// The PC key that strikes a cap in a map, as the cap's tooltip names it: by place the
/// key of a US keyboard ("Q", "“[” (left bracket)", "Space"); by letter the characters that name it
/// ("W or Ц", "Й or 2", "E, У or 2"), upper case.
std::string PcKeyOfCap(int key, TKeyMap map, int deCodeMode, int mode30_10);

}  // namespace t406
