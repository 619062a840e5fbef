#include "FaultWords.h"

#include <cstdio>

#include "KeyCaps.h"
#include "SettingWords.h"
#include "TextCodec.h"

namespace t406::python {

namespace {

/// Whether a character can be shown between quotes without upsetting a terminal line.
bool IsShowable(char32_t ch) { return (ch > 0x20 && ch < 0x7F) || (ch > 0xA0 && ch < 0x2000); }

/// For a digit that names no cap in the modes: which modes would make digits caps.
std::string DigitHint(char32_t ch, const TMachineModes& modes) {
  if (ch < U'0' || ch > U'9') return "";
  if (modes.deCodeMode == kPlainText) {
    return "; in mode='plain' digits are not caps (with mode='encipher' or 'decipher' and chars='numerals' each "
           "digit names the light-cyan cap that carries it)";
  }
  return "; with chars='numerals' each digit names the light-cyan cap that carries it";
}

std::string ModesText(const TMachineModes& modes) {
  return "mode='" + std::string(kModeWords[modes.deCodeMode]) + "', chars='" + std::string(kCharsWords[modes.mode30_10]) +
         "'";
}

}  // namespace

std::string QuotedCharacter(char32_t ch) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
  if (ch != U' ' && !IsShowable(ch)) return code;
  std::string shown = "'";
  shown.append(Utf32ToUtf8(std::u32string(1, ch))).append("' (").append(code).push_back(')');
  return shown;
}

Fault TextFault(const KeyFault& fault, const TMachineModes& modes) {
  const FaultPlace place{fault.position, fault.line, fault.column};
  const std::string position = std::to_string(fault.position);
  switch (fault.kind) {
    case KeyFaultKind::NotUtf8:
      return Fault(FaultKind::NotUtf8, "the text is not valid UTF-8 at byte " + std::to_string(fault.byteOffset + 1));
    case KeyFaultKind::NamesNoCap:
      return Fault(FaultKind::NoCap,
                   QuotedCharacter(fault.character) + " at position " + position + " names no key cap" +
                       DigitHint(fault.character, modes),
                   place);
    case KeyFaultKind::DeadKey:
      return Fault(FaultKind::DeadKey,
                   CapWords(fault.key) + ", typed as " + QuotedCharacter(fault.character) + " at position " +
                       position + ", is dead with " + ModesText(modes) + "; use skip_dead=True to skip dead keys",
                   place);
  }
  return Fault(FaultKind::NoCap, "the text cannot be read", place);
}

Fault DeadCapFault(int key, const TMachineModes& modes) {
  return Fault(FaultKind::DeadKey, CapWords(key) + " is dead with " + ModesText(modes));
}

}  // namespace t406::python
