/*
 * Words the faults of key reading as messages for Python. Both public functions return the Fault
 * instead of throwing it, so the caller decides when to throw. The messages name the modes by the
 * module's own argument words, so a user can see which argument to change.
 */
#include "FaultWords.h"

#include "CharacterQuoting.h"
#include "KeyCaps.h"
#include "SettingWords.h"

namespace t406::python {

namespace {

/// A character as a terminal line shows it, as t406-cli quotes it.
std::string Describe(char32_t ch) { return QuotedCharacter(ch, QuoteRule::Terminal); }

/// For a digit that names no cap in the modes: which modes would make digits caps.
std::string DigitHint(char32_t ch, const TMachineModes& modes) {
  if (ch < U'0' || ch > U'9') return "";
  // Plain text needs two changes before digits name caps, so this hint gives a coding mode as well
  // as chars.
  if (modes.deCodeMode == kPlainText) {
    return "; in mode='plain' digits are not caps (with mode='encipher' or 'decipher' and chars='numerals' each "
           "digit names the light-cyan cap that carries it)";
  }
  return "; with chars='numerals' each digit names the light-cyan cap that carries it";
}

// The modes index the word tables directly, so both must be valid item indices.
std::string ModesText(const TMachineModes& modes) {
  return "mode='" + std::string(kModeWords[modes.deCodeMode]) + "', chars='" + std::string(kCharsWords[modes.mode30_10]) +
         "'";
}

}  // namespace

Fault TextFault(const KeyFault& fault, const TMachineModes& modes) {
  const FaultPlace place{fault.position, fault.line, fault.column};
  const std::string position = std::to_string(fault.position);
  switch (fault.kind) {
    case KeyFaultKind::NotUtf8:
      // The byte offset counts from 0 and the message from 1, so offset 0 reads as byte 1. No
      // place is passed, which leaves position, line and column None in Python.
      return Fault(FaultKind::NotUtf8, "the text is not valid UTF-8 at byte " + std::to_string(fault.byteOffset + 1));
    case KeyFaultKind::NamesNoCap:
      return Fault(FaultKind::NoCap,
                   Describe(fault.character) + " at position " + position + " names no key cap" +
                       DigitHint(fault.character, modes),
                   place);
    case KeyFaultKind::DeadKey:
      return Fault(FaultKind::DeadKey,
                   CapWords(fault.key) + ", typed as " + Describe(fault.character) + " at position " +
                       position + ", is dead with " + ModesText(modes) + "; use skip_dead=True to skip dead keys",
                   place);
  }
  // Reached only by a kind outside the three cases, so that each path returns a Fault.
  return Fault(FaultKind::NoCap, "the text cannot be read", place);
}

// A key struck by itself stands in no text, so the fault carries no place and the message gives no
// position.
Fault DeadCapFault(int key, const TMachineModes& modes) {
  return Fault(FaultKind::DeadKey, CapWords(key) + " is dead with " + ModesText(modes));
}

}  // namespace t406::python
