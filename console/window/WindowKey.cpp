#include "WindowKey.h"

#include "KeyText.h"

namespace t406 {

KeyTextResult ReadWindowKey(std::string_view utf8) {
  KeyTextResult read = ReadKeyText(utf8);
  if (read && read.key->series != p6K) {
    return {std::nullopt, "the key is for the 3K reel series, and this window's reels are the 6K series; "
                          "t406-cli takes 3K keys"};
  }
  return read;
}

}  // namespace t406
