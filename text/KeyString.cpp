/*
 * Prints a key as one canonical line and reads such a line back. Reading decodes the UTF-8, trims
 * it, refuses a second line and drops a list number, then splits the rest at the equals sign and
 * at blanks and turns the tokens into series, reels and positions. The helpers report a fault by
 * throwing KeyRefusal, which ReadKeyLine catches and returns as the error text. The check group is
 * compared last, because it is computed from the whole parsed key.
 */
#include "KeyString.h"

#include <vector>

#include "Excerpt.h"
#include "TextCodec.h"
#include "KeyCheckGroup.h"
#include "KeyLineWords.h"
#include "ReelLetters.h"

namespace t406 {

namespace {

constexpr int kLastType = 9;
constexpr int kLastLetter = kContacts - 1;
constexpr std::size_t kReelToken = 5;
constexpr std::size_t kParts = 2 + kReelCount;  // series, reels, positions

/// A refusal of the key, carried out of the readers below.
struct KeyRefusal {
  std::string message;
};

using keyline::IsBlank;
using keyline::IsLineBreak;
using keyline::WithoutListNumber;

bool IsLatinLetter(char32_t ch) { return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z'); }

std::string Utf8(char32_t ch) { return Utf32ToUtf8(std::u32string_view(&ch, 1)); }

std::u32string_view Trimmed(std::u32string_view text) {
  while (!text.empty() && (IsBlank(text.front()) || IsLineBreak(text.front()))) text.remove_prefix(1);
  while (!text.empty() && (IsBlank(text.back()) || IsLineBreak(text.back()))) text.remove_suffix(1);
  return text;
}

// The tokens are views into the caller's text, which must outlive them. Runs of blanks yield no
// empty tokens, so blank text gives an empty list.
std::vector<std::u32string_view> Tokens(std::u32string_view text) {
  std::vector<std::u32string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

/// A reel letter 0..last of reel n; `setting` names it for the message ("reel 4: type").
int Letter(int n, const char* setting, char32_t ch, int last) {
  // Latin letters are turned away before the look-up, so a Latin A typed for its Cyrillic
  // look-alike gets a message that says so.
  const int index = IsLatinLetter(ch) ? -1 : ReelLetterIndex(ch);
  // The limit is inclusive: with last = 9 the letter of index 9 passes and that of index 10 is
  // refused.
  if (index >= 0 && index <= last) return index;
  const std::string what = "reel " + std::to_string(n) + ": " + setting;
  const std::string allowed = "a reel letter " + ReelLettersUtf8(0, last);
  if (IsLatinLetter(ch)) {
    throw KeyRefusal{what + " " + Utf8(ch) + " is a Latin letter; it must be " + allowed + " (Cyrillic)"};
  }
  throw KeyRefusal{what + " must be " + allowed + ", found " + Utf8(ch)};
}

TReelSeries Series(std::u32string_view token) {
  if (const std::optional<TReelSeries> series = keyline::SeriesOfToken(token)) return *series;
  throw KeyRefusal{"series: must be 6K or 3K, found " + Quoted(token)};
}

ReelSetting ReelToken(int n, std::u32string_view token) {
  // The size counts code points, not bytes: АА1АА is five here, though it takes nine bytes in
  // UTF-8.
  if (token.size() != kReelToken) {
    throw KeyRefusal{"reel " + std::to_string(n) +
                     ": expected five settings TYPE MAZE SIDE RIM SHIFT, such as АА1АА, found " + Quoted(token)};
  }
  ReelSetting setting;
  setting.type = Letter(n, "type", token[0], kLastType);
  setting.maze = Letter(n, "maze", token[1], kLastType);
  if (token[2] != U'1' && token[2] != U'2') {
    throw KeyRefusal{"reel " + std::to_string(n) + ": side must be 1 or 2, found " + Utf8(token[2])};
  }
  // The test above leaves only the characters 1 and 2, so the subtraction gives the number 1 or 2.
  setting.side = static_cast<int>(token[2] - U'0');
  setting.rim = Letter(n, "rim shift", token[3], kLastLetter);
  setting.shift = Letter(n, "maze shift", token[4], kLastLetter);
  return setting;
}

std::array<int, kReelCount> PositionsToken(std::u32string_view token) {
  if (token.size() != kReelCount) {
    throw KeyRefusal{"positions: expected ten reel letters, reel 1 first, found " + Quoted(token)};
  }
  std::array<int, kReelCount> positions{};
  for (int i = 0; i < kReelCount; ++i) positions[i] = Letter(i + 1, "position", token[i], kLastLetter);
  return positions;
}

// Only a to z are raised, so a typed ulra8 compares equal to ULRA8. Other characters pass through
// unchanged and show up as typed in the mismatch message.
std::string UpperAscii(std::u32string_view text) {
  std::string upper;
  for (char32_t ch : text) {
    if (ch >= U'a' && ch <= U'z') ch -= U'a' - U'A';
    // ASCII is its own UTF-8, as a check group's characters are.
    if (ch < 0x80) {
      upper += static_cast<char>(ch);
    } else {
      upper += Utf8(ch);
    }
  }
  return upper;
}

void Check(const TKeySettings& key, std::u32string_view given) {
  const std::vector<std::u32string_view> tokens = Tokens(given);
  // A group with a blank inside, such as "ULR A8", makes two tokens and is refused here.
  if (tokens.size() != 1 || tokens[0].size() != kCheckGroupSize) {
    throw KeyRefusal{"check group: expected five characters after \"=\", found " + Quoted(Trimmed(given))};
  }
  const std::string expected = CheckGroup(key);
  const std::string found = UpperAscii(tokens[0]);
  if (found != expected) {
    throw KeyRefusal{"check group: the key gives " + expected + ", found " + found +
                   "; a setting or the check group is mistyped"};
  }
}

TKeySettings Key(std::u32string_view text) {
  const std::size_t equals = text.find(U'=');
  if (equals != std::u32string_view::npos && text.find(U'=', equals + 1) != std::u32string_view::npos) {
    throw KeyRefusal{"check group: more than one \"=\""};
  }
  // Without an equals sign the position is npos, and substr then takes the whole text.
  const std::vector<std::u32string_view> tokens = Tokens(text.substr(0, equals));
  if (tokens.empty()) throw KeyRefusal{"the key is empty; expected the series 6K or 3K, ten reels and ten positions"};
  TKeySettings key;
  key.series = Series(tokens[0]);
  // Five characters after the positions are a check group that lost its "=".
  if (equals == std::u32string_view::npos && tokens.size() == kParts + 1 && tokens.back().size() == kCheckGroupSize &&
      tokens[kParts - 1].size() == kReelCount) {
    // The series, ten reels, positions and group make 13 tokens; without this case the count check
    // below would refuse them without naming the lost sign.
    throw KeyRefusal{"found " + Quoted(tokens.back()) + " after the positions: the check group must follow '='"};
  }
  if (tokens.size() != kParts) {
    throw KeyRefusal{"expected the series, ten reels and the positions (12 parts), found " +
                   std::to_string(tokens.size()) + " part" + (tokens.size() == 1 ? "" : "s")};
  }
  // Token 0 is the series, so reel n is token n, and the positions are the last token. The count
  // check above keeps these indexes in range.
  for (int n = 1; n <= kReelCount; ++n) key.reels[n - 1] = ReelToken(n, tokens[n]);
  key.positions = PositionsToken(tokens.back());
  // An equals sign with nothing after it is still refused, since Check then finds no token.
  if (equals != std::u32string_view::npos) Check(key, text.substr(equals + 1));
  return key;
}

}  // namespace

// The settings must be in range: ReelLettersUtf8 gives an empty string for an index outside the
// alphabet, and the shortened token could not be read back.
std::string KeyString(const TKeySettings& key) {
  std::string text = key.series == p3K ? "3K" : "6K";
  for (const ReelSetting& reel : key.reels) {
    text += ' ';
    text += ReelLettersUtf8(reel.type, reel.type) + ReelLettersUtf8(reel.maze, reel.maze) +
            std::to_string(reel.side) + ReelLettersUtf8(reel.rim, reel.rim) + ReelLettersUtf8(reel.shift, reel.shift);
  }
  text += ' ';
  for (const int position : key.positions) text += ReelLettersUtf8(position, position);
  return text + " = " + CheckGroup(key);
}

KeyTextResult ReadKeyLine(std::string_view utf8) {
  const Utf32Text decoded = Utf8ToUtf32(utf8);
  // The offset counts from 0 and the message from 1, so a bad first byte is reported as byte 1.
  if (decoded.badOffset) return {std::nullopt, "the key is not valid UTF-8 at byte " + std::to_string(*decoded.badOffset + 1)};
  // Trimming comes before the search for line breaks, so a break that ends the line is accepted
  // and one between words is refused.
  const std::u32string_view text = Trimmed(decoded.text);
  for (const char32_t ch : text) {
    if (IsLineBreak(ch)) return {std::nullopt, "the text holds more than one line; give one key"};
  }
  try {
    return {Key(WithoutListNumber(text)), {}};
  } catch (const KeyRefusal& fault) {
    return {std::nullopt, fault.message};
  }
}

}  // namespace t406
