/*
 * Translates between key indices and what a person sees or types: cap names, legends, PC keys and
 * characters. CapLetter reads the letter print table, and both the typed-character lookup and
 * DigitReading are built on it. A compile-time check ties that table to the cap legends, so the
 * two cannot drift apart.
 */
#include "KeyCaps.h"

#include <algorithm>

#include "PrintTables.h"
#include "ReelLetters.h"

namespace t406 {

namespace {

// A cap prints in letter print the large legend it carries.
constexpr bool LegendsArePrintedLetters() {
  for (const TKeyCap& cap : KeyCaps()) {
    const char legend = cap.tag == kSpaceBar ? ' ' : cap.lowerRight[0];
    if ((cap.tag != kSpaceBar && cap.lowerRight.size() != 1) || LetterPrintTable[cap.tag] != legend) return false;
  }
  return true;
}
static_assert(LegendsArePrintedLetters(), "each cap's large legend is the letter it prints");

constexpr char32_t kCyrillicBlock = 0x400;
constexpr std::size_t kCyrillicBlockSize = 0x60;

/// Key indices by typed character for the ASCII range and the basic Cyrillic block.
struct KeyNames {
  // -1 marks a character that names no key; indices 0 to 30 fit in the signed byte.
  std::array<std::int8_t, 128> ascii{};
  std::array<std::int8_t, kCyrillicBlockSize> cyrillic{};

  KeyNames() {
    ascii.fill(-1);
    cyrillic.fill(-1);
    for (int key = 0; key < kKeys; ++key) {
      const char letter = CapLetter(key);
      ascii[static_cast<unsigned char>(letter)] = static_cast<std::int8_t>(key);
      if (letter >= 'A' && letter <= 'Z') ascii[letter - 'A' + 'a'] = static_cast<std::int8_t>(key);
    }
    // The lower-left letter of cap k is letter k of the reel alphabet.
    for (char32_t ch = kCyrillicBlock; ch < kCyrillicBlock + kCyrillicBlockSize; ++ch) {
      cyrillic[ch - kCyrillicBlock] = static_cast<std::int8_t>(ReelLetterIndex(ch));
    }
  }
};

const KeyNames& Names() {
  // Built on the first call and shared from then on.
  static const KeyNames names;
  return names;
}

template <class Match>
const TKeyCap* FindCap(Match&& match) {
  const auto it = std::find_if(KeyCaps().begin(), KeyCaps().end(), match);
  // The pointer goes into the constant cap table, so it stays valid and the caller must not free
  // it.
  return it == KeyCaps().end() ? nullptr : &*it;
}

}  // namespace

const TKeyCap* FindCapByName(std::string_view name) {
  return FindCap([name](const TKeyCap& cap) { return cap.name == name; });
}

const TKeyCap* FindCapByVirtualKey(std::uint16_t vk) {
  return FindCap([vk](const TKeyCap& cap) { return cap.vk == vk; });
}

// The index is not checked: a -1 from KeyNamedBy has to be caught before it gets here.
char CapLetter(int key) { return LetterPrintTable[key]; }

std::string CapName(int key) { return std::string(CapOfKey(key).name); }

std::string CapWords(int key) {
  if (key == kSpaceBar) return "the space bar";
  const TKeyCap& cap = CapOfKey(key);
  return "the cap " + std::string(cap.lowerRight) + " (" + std::string(cap.lowerLeft) + ")";
}

int KeyNamedBy(char32_t ch, bool numeralDigits) {
  // This comes before the legend lookup because a digit can be both: '2' gives key 18 (cap E)
  // here, but key 29 (cap 2) without numeralDigits.
  if (numeralDigits && ch >= U'0' && ch <= U'9') return NumeralCaps[ch - U'0'];
  if (ch < 128) return Names().ascii[ch];
  if (ch >= kCyrillicBlock && ch < kCyrillicBlock + kCyrillicBlockSize) return Names().cyrillic[ch - kCyrillicBlock];
  return -1;
}

std::string DigitReading(std::string_view letterTape) {
  std::array<char, 256> reading{};
  // Every byte starts as itself, so only the ten numeral letters change: "FA2" reads "582".
  for (int i = 0; i < 256; ++i) reading[i] = static_cast<char>(i);
  for (int digit = 0; digit < 10; ++digit) {
    reading[static_cast<unsigned char>(CapLetter(NumeralCaps[digit]))] = static_cast<char>('0' + digit);
  }
  std::string digits(letterTape);
  for (char& ch : digits) ch = reading[static_cast<unsigned char>(ch)];
  return digits;
}

}  // namespace t406
