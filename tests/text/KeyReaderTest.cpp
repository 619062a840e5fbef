/*
 * Checks how typed text becomes a list of struck caps under a given mode, and how the first
 * unusable character is reported. ReadKeys takes a whole text at once; KeyTextReader takes it in
 * pieces through Read and must be closed with Finish, and several tests hold the two to the same
 * result. Tables cover single rules and the exact place of a fault. The last part feeds random
 * texts through both ways and folds the results into a fingerprint that pins the behaviour.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "KeyCaps.h"
#include "KeyReader.h"

namespace t406 {
namespace {

// Turns cap numbers back into their large legends, so that expected results can be written as
// readable text.
std::string Letters(const std::vector<std::int8_t>& keys) {
  std::string letters;
  for (const std::int8_t key : keys) letters.push_back(CapLetter(key));
  return letters;
}

struct ReadCase {
  const char* name;
  int deCodeMode;
  int mode30_10;
  std::string_view text;
  std::string_view keys;  ///< the caps struck, by their large legends
};

// Which characters name which caps, in the modes that decide it.
static constexpr std::array kReadCases = {
    ReadCase{"legends in either case", kEncipher, k30Letters, "Hello World", "HELLO WORLD"},
    ReadCase{"Cyrillic letters name their caps", kPlainText, k30Letters, "Аб Й", "FA 2"},
    ReadCase{"line breaks of every kind are ignored", kEncipher, k30Letters, "AB\nC\r\nD\rE", "ABCDE"},
    ReadCase{"blanks are ignored in Decipher", kDecipher, k30Letters, "JNKZX\tE8L5U A", "JNKZXE8L5UA"},
    ReadCase{"digits name the light-cyan caps in 10 numerals", kEncipher, k10Numerals, "0123456789", "QIEUZFNHAG"},
    ReadCase{"the digits 2 5 7 8 are legends otherwise", kEncipher, k30Letters, "5785", "5785"},
    ReadCase{"in Plain text digits keep their legends", kPlainText, k10Numerals, "2578", "2578"},
};

TEST(KeyReaderTest, CharactersNameTheirCaps) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.name);
    // Only the two modes are given; the other rules keep their defaults, under which a fault ends
    // the reading.
    const KeyList list = ReadKeys(c.text, {c.deCodeMode, c.mode30_10});
    EXPECT_FALSE(list.fault);
    EXPECT_EQ(Letters(list.keys), c.keys);
  }
}

// position, line and column count characters from 1, while byteOffset counts bytes from 0. key is
// -1 unless a cap was found but is dead, and character is 0 when the bytes did not decode.
struct FaultCase {
  const char* name;
  int deCodeMode;
  int mode30_10;
  std::string_view text;
  KeyFaultKind kind;
  char32_t character;
  int key;
  std::uint64_t position, line, column, byteOffset;
  std::string_view keysBefore;  ///< what was read before the fault
};

static constexpr std::array kFaultCases = {
    FaultCase{"punctuation names no cap", kEncipher, k30Letters, "AB,C", KeyFaultKind::NamesNoCap, U',', -1, 3, 1, 3, 2, "AB"},
    FaultCase{"placed by line and column", kEncipher, k30Letters, "AB\r\nЖ!", KeyFaultKind::NamesNoCap, U'!', -1, 6, 2, 2, 6, "AB5"},
    FaultCase{"the 2 cap is dead in Encipher", kEncipher, k30Letters, "A2", KeyFaultKind::DeadKey, U'2', 29, 2, 1, 2, 1, "A"},
    FaultCase{"the space bar is dead in Decipher only as a key", kEncipher, k10Numerals, "1 ", KeyFaultKind::DeadKey, U' ', kSpaceBar, 2, 1, 2, 1, "I"},
    FaultCase{"a digit names no cap in 30 letters", kDecipher, k30Letters, "A1", KeyFaultKind::NamesNoCap, U'1', -1, 2, 1, 2, 1, "A"},
    FaultCase{"a letter is dead in 10 numerals", kDecipher, k10Numerals, "12W", KeyFaultKind::DeadKey, U'W', 21, 3, 1, 3, 2, "IE"},
    FaultCase{"bytes that are no UTF-8", kEncipher, k30Letters, "Ж\nA\xFF", KeyFaultKind::NotUtf8, 0, -1, 4, 2, 2, 4, "5A"},
    FaultCase{"a text that ends inside a character", kEncipher, k30Letters, "AB\xD0", KeyFaultKind::NotUtf8, 0, -1, 3, 1, 3, 2, "AB"},
};

TEST(KeyReaderTest, TheFirstFaultStopsTheReadingAndIsPlaced) {
  for (const FaultCase& c : kFaultCases) {
    SCOPED_TRACE(c.name);
    const KeyList list = ReadKeys(c.text, {c.deCodeMode, c.mode30_10});
    ASSERT_TRUE(list.fault);
    const KeyFault& fault = *list.fault;
    EXPECT_EQ(fault.kind, c.kind);
    EXPECT_EQ(fault.character, c.character);
    EXPECT_EQ(fault.key, c.key);
    EXPECT_EQ(fault.position, c.position);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.column, c.column);
    EXPECT_EQ(fault.byteOffset, c.byteOffset);
    // The keys struck before the fault stay in the list; only what follows is lost.
    EXPECT_EQ(Letters(list.keys), c.keysBefore);
  }
}

// The same text read whole and read one byte at a time (every character split between
// pieces) gives the same keys and the same fault.
TEST(KeyReaderTest, PiecesReadAsTheWholeText) {
  // The second text splits "\r\n" between pieces and ends inside a three-byte character.
  for (const std::string_view text : {std::string_view("Жар-птица"), std::string_view("ЩИТ\r\nabc\xE2\x82")}) {
    SCOPED_TRACE(text);
    const KeyList whole = ReadKeys(text, {kEncipher, k30Letters, true});
    KeyTextReader reader({kEncipher, k30Letters, true});
    std::vector<std::int8_t> keys;
    for (const char byte : text) reader.Read(std::string_view(&byte, 1), keys);
    // Without this call the cut character at the end would go unreported: until then the reader
    // cannot know that no more bytes follow.
    reader.Finish();
    EXPECT_EQ(keys, whole.keys);
    ASSERT_EQ(reader.Fault().has_value(), whole.fault.has_value());
    if (whole.fault) {
      EXPECT_EQ(reader.Fault()->byteOffset, whole.fault->byteOffset);
      EXPECT_EQ(reader.Fault()->position, whole.fault->position);
    }
    EXPECT_EQ(reader.SkippedNoCap().count, whole.skippedNoCap.count);
  }
}

TEST(KeyReaderTest, SkippedFaultsAreCountedAndTheFirstIsKept) {
  // With the last two rules on, neither kind of fault stops the reading. The ',' and '!' name no
  // cap, which makes two; the '2' is struck three times while dead in Encipher. Each kind keeps
  // its own count and its own first fault.
  const KeyList list = ReadKeys("A2,\nB2!2", {kEncipher, k30Letters, true, true});
  EXPECT_FALSE(list.fault);
  EXPECT_EQ(Letters(list.keys), "AB");
  EXPECT_EQ(list.skippedNoCap.count, 2u);
  ASSERT_TRUE(list.skippedNoCap.first);
  EXPECT_EQ(list.skippedNoCap.first->character, U',');
  EXPECT_EQ(list.skippedNoCap.first->column, 3u);
  EXPECT_EQ(list.skippedDead.count, 3u);
  ASSERT_TRUE(list.skippedDead.first);
  EXPECT_EQ(list.skippedDead.first->key, 29);
  EXPECT_EQ(list.skippedDead.first->position, 2u);
}

TEST(KeyReaderTest, NothingIsReadAfterTheReadingStopped) {
  KeyTextReader reader({kEncipher, k30Letters});
  std::vector<std::int8_t> keys;
  // The '#' stops the reading for good: the B behind it in the same piece and the whole next piece
  // add nothing, and the fault stays the one at position 2.
  EXPECT_FALSE(reader.Read("A#B", keys));
  EXPECT_FALSE(reader.Read("CD", keys));
  EXPECT_FALSE(reader.Finish());
  EXPECT_EQ(Letters(keys), "A");
  EXPECT_EQ(reader.Fault()->position, 2u);
}

// A piece larger than the reader's slices crosses a slice inside a character.
TEST(KeyReaderTest, LargePiecesAreReadWhole) {
  // The 65535 letters put the two bytes of Ж at offsets 65535 and 65536, one on each side of the
  // 64 KiB mark. Ж is one key but two bytes, so 135536 keys come from 135537 bytes.
  std::string text = std::string((1 << 16) - 1, 'A') + "Ж" + std::string(70000, 'b');
  const KeyList list = ReadKeys(text + "?", {kEncipher, k30Letters});
  ASSERT_TRUE(list.fault);
  EXPECT_EQ(list.keys.size(), (1u << 16) + 70000u);
  EXPECT_EQ(list.keys[(1 << 16) - 1], 6);  // Ж is the cap 5
  EXPECT_EQ(list.fault->byteOffset, text.size());
  // The column counts characters from 1, so the '?' comes right after the last key.
  EXPECT_EQ(list.fault->column, list.keys.size() + 1);
}

}  // namespace
}  // namespace t406

namespace t406 {
namespace {

/// FNV-1a over the values it is fed.
struct ReadFingerprint {
  std::uint64_t value = 14695981039346656037ull;
  // Feeds the eight bytes lowest first by shifting, so the result does not depend on the byte
  // order of the machine.
  void Add(std::uint64_t v) {
    for (int byte = 0; byte < 8; ++byte) {
      value ^= (v >> (8 * byte)) & 0xffu;
      value *= 1099511628211ull;
    }
  }
  void Add(const std::optional<KeyFault>& fault) {
    // Presence goes in first, so a missing fault differs from one whose fields are all zero.
    Add(fault.has_value());
    if (!fault) return;
    // The + 1 turns the -1 of "no cap" into 0 before the value becomes unsigned.
    for (std::uint64_t v : {std::uint64_t(fault->kind), std::uint64_t(fault->character), std::uint64_t(fault->key + 1),
                            fault->position, fault->line, fault->column, fault->byteOffset}) {
      Add(v);
    }
  }
};

// Random texts of legends, other letters, digits, blanks, every kind of line break,
// characters of two to four bytes, bytes that are no UTF-8 and characters cut short, read
// by random rules, whole and in random pieces: the pieces read as the whole, and the whole
// reads as it did before plain ASCII went through a table of its own (the fingerprint).
TEST(KeyReaderTest, RandomTextsReadInPiecesAsWholeAndAsBefore) {
  // The first twelve entries must stay letters, digits and blanks, since the loop below draws its
  // common fragments from them. Order and number of the entries also decide the texts and so the
  // fingerprint.
  static constexpr std::array<std::string_view, 24> kFragments = {
      "H", "e", "L", "l", "O", "2", "5", "8", "0", "9", " ", "\t", "\n", "\r\n", "\r", "Ж", "й", "é", "€",
      "\xF0\x9F\x98\x80", "\xFF", "\xE2\x82", "#", "x"};
  std::uint64_t state = 406;
  // A fixed generator instead of a library distribution gives the same texts on every platform.
  // The low bits of such a generator repeat quickly, so the upper ones are used.
  auto below = [&state](std::uint64_t n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return (state >> 33) % n;
  };
  ReadFingerprint fingerprint;
  for (int round = 0; round < 3000; ++round) {
    // A braced list is evaluated from left to right, so the four draws happen in a fixed order.
    const KeyReadRules rules{static_cast<int>(below(3)), static_cast<int>(below(2)), below(2) == 0, below(2) == 0};
    // Mostly plain legends, so that faults come late enough to matter.
    std::string text;
    const std::uint64_t length = below(200);
    // One fragment in `rare` on average comes from the full set: with 1 every fragment does, with
    // 40 hardly any.
    const std::uint64_t rare = 1 + below(40);
    for (std::uint64_t i = 0; i < length; ++i) {
      text += below(rare) == 0 ? kFragments[below(kFragments.size())] : kFragments[below(12)];
    }
    SCOPED_TRACE(testing::Message() << "round " << round << " text \"" << text << "\"");
    const KeyList whole = ReadKeys(text, rules);
    KeyTextReader reader(rules);
    std::vector<std::int8_t> keys;
    for (std::size_t at = 0; at < text.size();) {
      // The piece sizes come from the same generator as the texts, so adding or dropping a draw
      // here changes all later rounds. Pieces of 1 to 8 bytes cut through characters and "\r\n";
      // substr shortens the last one.
      const std::size_t piece = 1 + below(8);
      reader.Read(std::string_view(text).substr(at, piece), keys);
      at += piece;
    }
    reader.Finish();
    EXPECT_EQ(keys, whole.keys);
    ReadFingerprint wholeFingerprint;
    ReadFingerprint pieceFingerprint;
    for (ReadFingerprint* f : {&wholeFingerprint, &pieceFingerprint, &fingerprint}) f->Add(whole.keys.size());
    // The keys go only into the running fingerprint, as the two lists were already compared
    // directly.
    for (const std::int8_t key : whole.keys) fingerprint.Add(static_cast<std::uint64_t>(key));
    for (auto [f, list] : {std::pair{&wholeFingerprint, &whole}, std::pair{&fingerprint, &whole}}) {
      f->Add(list->fault);
      f->Add(list->skippedNoCap.count);
      f->Add(list->skippedNoCap.first);
      f->Add(list->skippedDead.count);
      f->Add(list->skippedDead.first);
    }
    // The values must go in in the same order as for the whole text above, or equal results would
    // give different fingerprints.
    pieceFingerprint.Add(reader.Fault());
    pieceFingerprint.Add(reader.SkippedNoCap().count);
    pieceFingerprint.Add(reader.SkippedNoCap().first);
    pieceFingerprint.Add(reader.SkippedDead().count);
    pieceFingerprint.Add(reader.SkippedDead().first);
    ASSERT_EQ(pieceFingerprint.value, wholeFingerprint.value) << "faults or skips differ between pieces and whole";
  }
  // Covers the keys, faults and skips of all rounds. A change to the reading rules, the fragments
  // or the order of draws shows up here.
  EXPECT_EQ(fingerprint.value, 0xc5b829d43756a571ull);
}

}  // namespace
}  // namespace t406
