#include "KeyFaultWords.h"

#include <cstdio>

#include "KeyCaps.h"
#include "SettingWords.h"
#include "TextCodec.h"

namespace t406 {

namespace {

/// Whether a character can be shown between quotes without upsetting a terminal line.
bool IsShowable(char32_t ch) { return (ch > 0x20 && ch < 0x7F) || (ch > 0xA0 && ch < 0x2000); }

/// The character as a message shows it: quoted where that is safe, with its code point.
std::string Describe(char32_t ch) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
  if (ch != U' ' && !IsShowable(ch)) return code;
  std::string shown = "'";
  shown.append(Utf32ToUtf8(std::u32string(1, ch))).append("' (").append(code).push_back(')');
  return shown;
}

/// For a digit that names no cap in the modes: which options would make digits caps.
std::string DigitHint(char32_t ch, const TMachineModes& modes) {
  if (ch < U'0' || ch > U'9') return "";
  if (modes.deCodeMode == kPlainText) {
    return "; in --mode plain digits are not caps (with --mode encipher or decipher and --chars numerals each "
           "digit names the light-cyan cap that carries it)";
  }
  return "; with --chars numerals each digit names the light-cyan cap that carries it";
}

std::string ModesText(const TMachineModes& modes) {
  return "--mode " + std::string(kModeWords[modes.deCodeMode]) + " --chars " + std::string(kCharsWords[modes.mode30_10]);
}

}  // namespace

std::string KeyFaultMessage(const KeyFault& fault, const TMachineModes& modes) {
  const std::string position = std::to_string(fault.position);
  switch (fault.kind) {
    case KeyFaultKind::NotUtf8:
      return "the input is not valid UTF-8 at byte " + std::to_string(fault.byteOffset + 1);
    case KeyFaultKind::NamesNoCap:
      return Describe(fault.character) + " at position " + position + " names no key cap" +
             DigitHint(fault.character, modes);
    case KeyFaultKind::DeadKey:
      return CapWords(fault.key) + ", typed as " + Describe(fault.character) + " at position " + position +
             ", is dead with " + ModesText(modes) + "; use --skip-dead to skip dead keys";
  }
  return "the keys cannot be read";
}

}  // namespace t406
