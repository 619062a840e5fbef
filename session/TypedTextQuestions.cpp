/*
 * Words the questions and the error that a message box shows about faults in a typed text. The two
 * questions share one pattern: a count, the first fault with its character and place, a blank
 * line, then the choice to skip or cancel. Where and Quoted word the place and the character alike
 * in both.
 */
#include "TypedTextQuestions.h"

#include "KeyCaps.h"
#include "CharacterQuoting.h"

namespace t406 {
namespace {

constexpr std::string_view kSkipOrCancel = "Skip them all and type the rest, or cancel and type nothing?";

std::string Where(const KeyFault& fault) {
  return "line " + std::to_string(fault.line) + ", column " + std::to_string(fault.column);
}

std::string Quoted(const KeyFault& fault) { return QuotedCharacter(fault.character, QuoteRule::Dialog); }

}  // namespace

// Needs skipped.first to be set, as it is dereferenced unchecked; call it once at least one
// character was skipped.
std::string NoCapQuestion(const SkippedKeys& skipped) {
  const KeyFault& first = *skipped.first;
  const std::string count = skipped.count == 1 ? "1 character of the text names no key cap"
                                               : std::to_string(skipped.count) + " characters of the text name no key cap";
  return count + "; the first is " + Quoted(first) + " at " + Where(first) + ".\n\n" + std::string(kSkipOrCancel);
}

// at() throws std::out_of_range for a mode without an entry; a negative mode turns into a huge
// index and throws too.
std::string LiveKeyModes(const TMachineModes& modes) {
  std::string named = "\"";
  named.append(kDeCodeModeItems.at(static_cast<std::size_t>(modes.deCodeMode)));
  named.append("\" with \"");
  named.append(kMode30_10Items.at(static_cast<std::size_t>(modes.mode30_10)));
  named.push_back('"');
  return named;
}

std::string DeadKeyQuestion(const SkippedKeys& skipped, const TMachineModes& modes) {
  const std::string named = LiveKeyModes(modes);
  const std::string count = skipped.count == 1 ? "1 key of the text is dead in " + named
                                               : std::to_string(skipped.count) + " keys of the text are dead in " + named;
  const KeyFault& first = *skipped.first;
  return count + "; the first is " + CapWords(first.key) + ", typed as " + Quoted(first) + " at " + Where(first) +
         ".\n\n" + std::string(kSkipOrCancel);
}

// The offset counts from 0 and the message from 1, so a fault at offset 0 reads "byte 1".
std::string NotUtf8Message(const KeyFault& fault, std::string_view source) {
  return std::string(source) + " is not UTF-8 text (byte " + std::to_string(fault.byteOffset + 1) +
         "); nothing was typed.";
}

}  // namespace t406
