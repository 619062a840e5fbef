/*
 * Turns typed text into key indices. ReadKeys decodes the whole text first, then maps each
 * character to a cap and checks that cap against the enable row of the current modes. Any fault
 * throws, so a caller gets either the complete list or none of it.
 */
#include "KeyReader.h"

#include <cstdio>
#include <string>

#include "CodePageIconv.h"
#include "KeyCaps.h"
#include "SettingWords.h"
#include "UsageError.h"

namespace t406 {

namespace {

bool IsLineBreak(char32_t ch) { return ch == U'\n' || ch == U'\r'; }
bool IsBlank(char32_t ch) { return ch == U' ' || ch == U'\t'; }

/// Whether a character can be shown between quotes without upsetting a terminal line.
bool IsShowable(char32_t ch) { return (ch > 0x20 && ch < 0x7F) || (ch > 0xA0 && ch < 0x2000); }

/// The character as a message shows it: quoted where that is safe, with its code point.
std::string Describe(char32_t ch) {
  char code[16];
  // The largest code point gives "U+10FFFF", eight characters and the terminator, well within the
  // buffer.
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
  if (ch == U' ') return std::string("' ' (") + code + ")";
  if (!IsShowable(ch)) return code;
  return "'" + Utf32ToUtf8(std::u32string(1, ch)) + "' (" + code + ")";
}

std::string ModesText(const RunSettings& settings) {
  return "--mode " + std::string(kModeWords[settings.deCodeMode]) + " --chars " +
         std::string(kCharsWords[settings.mode30_10]);
}

[[noreturn]] void DeadKey(int key, char32_t ch, std::size_t position, const RunSettings& settings) {
  throw UsageError("key cap " + CapName(key) + ", typed as " + Describe(ch) + " at position " +
                   std::to_string(position) + ", is dead with " + ModesText(settings) +
                   "; use --skip-dead to skip dead keys");
}

}  // namespace

KeyList ReadKeys(std::string_view utf8, const RunSettings& settings) {
  const Utf32Text text = Utf8ToUtf32(utf8);
  if (text.badOffset) {
    throw UsageError("the input is not valid UTF-8 at byte " + std::to_string(*text.badOffset + 1));
  }
  const bool deciphering = settings.deCodeMode == kDecipher;
  // In plain text the digits keep their meaning as large legends, even when numerals are chosen.
  const bool numeralDigits = settings.mode30_10 == k10Numerals && settings.deCodeMode != kPlainText;
  const int row = KeyEnableRowFor(settings.deCodeMode, settings.mode30_10);
  KeyList list;
  list.keys.reserve(text.text.size());
  for (std::size_t i = 0; i < text.text.size(); ++i) {
    const char32_t ch = text.text[i];
    // Outside "Decipher" a space goes on to the lookup, since it names the space bar. Skipped
    // characters still count in positions: in "A", line break, "B", the B is at position 3.
    if (IsLineBreak(ch) || (deciphering && IsBlank(ch))) continue;
    const int key = KeyNamedBy(ch, numeralDigits);
    // Must come before the live check, which needs a real key index.
    if (key < 0) throw UsageError(Describe(ch) + " at position " + std::to_string(i + 1) + " names no key cap");
    if (IsKeyLive(row, key)) {
      list.keys.push_back(static_cast<std::int8_t>(key));
    } else if (settings.skipDead) {
      ++list.skipped;
    } else {
      DeadKey(key, ch, i + 1, settings);
    }
  }
  return list;
}

}  // namespace t406
