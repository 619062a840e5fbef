/*
 * Accepts only keys of the p6K series: ReadWindowKey parses with ReadKeyText, then replaces a
 * well-formed key of another series with WindowKeyFault's reason.
 */
#include "WindowKey.h"

#include "KeyText.h"

namespace t406 {

std::string WindowKeyFault(const TKeySettings& key) {
  if (key.series == p6K) return {};
  return "the key is for the 3K reel series, and this window's reels are the 6K series; t406-cli takes 3K keys";
}

KeyTextResult ReadWindowKey(std::string_view utf8) {
  KeyTextResult read = ReadKeyText(utf8);
  if (read) {
    if (std::string fault = WindowKeyFault(*read.key); !fault.empty()) return {std::nullopt, std::move(fault)};
  }
  return read;
}

}  // namespace t406
