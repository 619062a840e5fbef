/*
 * Words a key fault as one line for the user. KeyFaultLine chooses the sentence by the kind of
 * fault and fills in the character, cap and position; the helpers add which options would change
 * the outcome, so the modes passed in must be those the keys were read with.
 */
#include "KeyFaultLine.h"

#include "KeyCaps.h"
#include "CharacterQuoting.h"
#include "SettingWords.h"

namespace t406 {

namespace {

std::string Describe(char32_t ch) { return QuotedCharacter(ch, QuoteRule::Terminal); }

/// For a digit that names no cap in the modes: which options would make digits caps.
std::string DigitHint(char32_t ch, const TMachineModes& modes) {
  // Other characters get no hint, since no option shown here would make them caps.
  if (ch < U'0' || ch > U'9') return "";
  if (modes.deCodeMode == kPlainText) {
    return "; in --mode plain digits are not caps (with --mode encipher or decipher and --chars numerals each "
           "digit names the light-cyan cap that carries it)";
  }
  return "; with --chars numerals each digit names the light-cyan cap that carries it";
}

// The mode values index the word tables directly, so both must lie within them.
std::string ModesText(const TMachineModes& modes) {
  return "--mode " + std::string(kModeWords[modes.deCodeMode]) + " --chars " + std::string(kCharsWords[modes.mode30_10]);
}

}  // namespace

std::string KeyFaultLine(const KeyFault& fault, const TMachineModes& modes) {
  const std::string position = std::to_string(fault.position);
  switch (fault.kind) {
    case KeyFaultKind::NotUtf8:
      // The offset counts from 0 and the message from 1: offset 0 reads "byte 1".
      return "the input is not valid UTF-8 at byte " + std::to_string(fault.byteOffset + 1);
    case KeyFaultKind::NamesNoCap:
      return Describe(fault.character) + " at position " + position + " names no key cap" +
             DigitHint(fault.character, modes);
    case KeyFaultKind::DeadKey:
      return CapWords(fault.key) + ", typed as " + Describe(fault.character) + " at position " + position +
             ", is dead with " + ModesText(modes) + "; use --skip-dead to skip dead keys";
  }
  // Reached only for a kind without a case above.
  return "the keys cannot be read";
}

}  // namespace t406
