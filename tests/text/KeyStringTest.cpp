/*
 * Checks the text form of a key: printing it, reading it back, and the five-character check group
 * after the equals sign. CheckGroup is held against ReferenceCheckGroup, which works the group out
 * on a new machine at each call, so a slip in one of them shows as a difference. Keys are the
 * start key, whose text is fixed, or come from a KeySource with a set seed. Reading is driven by
 * tables: spellings that must all give the start key, and faulty texts that must give no key but
 * an error with a certain wording.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "KeyCheckGroup.h"
#include "KeyGenerator.h"
#include "KeyTestSupport.h"
#include "KeyText.h"
#include "Modes.h"
#include "PrintTables.h"

namespace t406::test {
namespace {

/// The check group worked out on the machine by its reference coding (a full stack map
/// per stroke) and the letter-print table, without the printer.
std::string ReferenceCheckGroup(const TKeySettings& key) {
  TCipherMachine machine;
  machine.ApplyStartSettings();
  // The machine numbers its reels from 1 and the key's arrays start at 0, hence n - 1. The
  // settings go in through the reel's own setters, so this path does not depend on
  // ApplyKeySettings.
  for (int n = 1; n <= kReelCount; ++n) {
    TCipherReel& reel = machine.Reel(n);
    reel.SetReelSeries(key.series);
    reel.SetIndexReelName(key.reels[n - 1].type);
    reel.SetIndexWiringMazeModulName(key.reels[n - 1].maze);
    reel.SetWiringMazeModulSide(key.reels[n - 1].side);
    reel.SetOuterRimShift(key.reels[n - 1].rim);
    reel.SetWiringMazeShift(key.reels[n - 1].shift);
    reel.SetIndexActCipher(key.positions[n - 1]);
  }
  machine.UpdateModeIndex(k30Letters, kRus);
  std::string printed;
  // Each stroke codes input 0 first and steps the reels afterwards, so the first character belongs
  // to the key's own positions; stepping first would move the whole text by one stroke. Strokes 0
  // to 24 only carry the reels on, and substr(25) keeps the characters of strokes 25 to 29.
  for (int stroke = 0; stroke < 30; ++stroke) {
    printed += LetterPrintTable.at(machine.CipherKeyByStackMap(0, kEncipher));
    machine.StepReelStack();
  }
  return printed.substr(25);
}

TEST(KeyStringTest, TheStartStatePrintsAsTheGuideShowsIt) {
  EXPECT_EQ(KeyString(StartKey()), kStartKeyString);
  // The literal pins the value itself: comparing the two calculations alone would pass if both
  // were wrong in the same way.
  EXPECT_EQ(CheckGroup(StartKey()), "ULRA8");
  EXPECT_EQ(ReferenceCheckGroup(StartKey()), "ULRA8");
}

TEST(KeyStringTest, CheckGroupsAgreeWithTheMachinesReferenceCoding) {
  KeySource source(20261230);
  for (int i = 0; i < 200; ++i) {
    // Every fourth key is of series 3K, which makes 50 of the 200; the other 150 are 6K.
    const TKeySettings key = RandomKey(source, i % 4 == 0 ? p3K : p6K);
    SCOPED_TRACE(KeyString(key));
    EXPECT_EQ(CheckGroup(key), ReferenceCheckGroup(key));
  }
}

// The check group's machine serves key after key: a setting out of range keeps the start
// setting, as the writers of a new machine leave it, never what the key before set.
TEST(KeyStringTest, ASettingOutOfRangeKeepsTheStartSettingWhateverKeyCameBefore) {
  struct Case {
    const char* what;
    void (*spoil)(TKeySettings&);
  };
  // Each case spoils one setting with a value outside its range, some above it (type 10 where 0 to
  // 9 are valid, side 3 where 1 and 2 are) and some below zero (maze -1, maze shift -2). The
  // indexes count from 0, so reels[3] is reel 4.
  const Case cases[] = {
      {"type", [](TKeySettings& key) { key.reels[3].type = 10; }},
      {"maze", [](TKeySettings& key) { key.reels[0].maze = -1; }},
      {"side", [](TKeySettings& key) { key.reels[9].side = 3; }},
      {"rim shift", [](TKeySettings& key) { key.reels[1].rim = 30; }},
      {"maze shift", [](TKeySettings& key) { key.reels[8].shift = -2; }},
      {"position", [](TKeySettings& key) { key.positions[1] = 30; }},
  };
  KeySource source(5);
  for (const Case& fault : cases) {
    SCOPED_TRACE(fault.what);
    TKeySettings before = RandomKey(source);
    // Side 2 and position 17 differ from the start settings, side 1 and position 0. Left to
    // chance, the key before could hold the start value itself, and a setting carried over from it
    // would go unseen.
    for (ReelSetting& reel : before.reels) reel.side = 2;
    for (int& position : before.positions) position = 17;
    TKeySettings spoilt = RandomKey(source);
    fault.spoil(spoilt);
    // The order matters: CheckGroup must see the good key just before the spoilt one, so that
    // there is something to carry over. The reference call in between builds its own machine and
    // disturbs nothing.
    EXPECT_EQ(CheckGroup(before), ReferenceCheckGroup(before));
    EXPECT_EQ(CheckGroup(spoilt), ReferenceCheckGroup(spoilt));
  }
}

TEST(KeyStringTest, RandomKeysReadBackAsTheyWerePrinted) {
  KeySource source(99);
  for (int i = 0; i < 300; ++i) {
    const TKeySettings key = RandomKey(source, i % 3 == 0 ? p3K : p6K);
    const std::string text = KeyString(key);
    SCOPED_TRACE(text);
    const KeyTextResult read = ReadKeyText(text);
    // ASSERT ends the test here when reading fails; with EXPECT the next line would dereference an
    // empty optional.
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(*read.key, key);
  }
}

struct Spelling {
  const char* name;
  const char* text;
};

// All entries describe the start key, so one expected text serves them all. A new entry with other
// settings would fail even if it were read correctly.
static constexpr std::array kSpellings = {
    Spelling{"canonical", kStartKeyString},
    Spelling{"without check group", "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА"},
    Spelling{"small letters and k", "6k аа1аа бб1аа вв1аа гг1аа дд1аа ее1аа жж1аа зз1аа ии1аа кк1аа аааааааааа = ulra8"},
    Spelling{"cyrillic K", "6К АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA8"},
    Spelling{"small cyrillic k", "6к АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА"},
    Spelling{"tabs and runs of blanks",
             "6K\tАА1АА  ББ1АА \t ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА   АААААААААА\t=\tULRA8"},
    Spelling{"no blanks round the equals sign",
             "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА=ULRA8"},
    Spelling{"key-list line", "01\t6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA8"},
    Spelling{"line breaks and blanks round it",
             "\r\n  6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA8\r\n"},
    Spelling{"byte-order mark", "\xEF\xBB\xBF" "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА\n"},
};

TEST(KeyStringTest, EveryAcceptedSpellingPrintsAgainCanonically) {
  for (const Spelling& spelling : kSpellings) {
    SCOPED_TRACE(spelling.name);
    EXPECT_TRUE(LooksLikeKey(spelling.text));
    const KeyTextResult read = ReadKeyText(spelling.text);
    ASSERT_TRUE(read) << read.error;
    // Comparing the printed text also shows that a check group left out of the input is worked out
    // and added again.
    EXPECT_EQ(KeyString(*read.key), kStartKeyString);
  }
}

struct Fault {
  const char* name;
  const char* text;
  const char* message;  ///< what the error must say
};

// Each text is meant to have one fault, so that the message does not depend on which part is
// checked first. Places count from 1: in "6K " followed by D0 the blank is byte 3 and the bad byte
// is 4. The mistyped position gives only the beginning of its message, because the group of that
// altered key is not pinned here.
static constexpr std::array kFaults = {
    Fault{"empty", "  \n", "the key is empty"},
    Fault{"unknown series", "7K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА",
          "series: must be 6K or 3K, found \"7K\""},
    Fault{"too few parts", "6K АА1АА ББ1АА ВВ1АА АААААААААА",
          "expected the series, ten reels and the positions (12 parts), found 5 parts"},
    Fault{"short reel", "6K АА1АА ББ1А ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА",
          "reel 2: expected five settings TYPE MAZE SIDE RIM SHIFT, such as АА1АА, found \"ББ1А\""},
    Fault{"side 3", "6K АА1АА ББ1АА ВВ1АА ГГ3АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА",
          "reel 4: side must be 1 or 2, found 3"},
    Fault{"type beyond К", "6K АА1АА ББ1АА ВВ1АА ГГ1АА ЛД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА",
          "reel 5: type must be a reel letter АБВГДЕЖЗИК, found Л"},
    Fault{"Latin A for a maze", "6K АA1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА",
          "reel 1: maze A is a Latin letter; it must be a reel letter АБВГДЕЖЗИК (Cyrillic)"},
    Fault{"letter outside the alphabet", "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АЪ КК1АА АААААААААА",
          "reel 9: maze shift must be a reel letter АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЫЬЮЯЙ, found Ъ"},
    Fault{"Latin K in positions", "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААK",
          "reel 10: position K is a Latin letter"},
    Fault{"nine positions", "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА ААААААААА",
          "positions: expected ten reel letters, reel 1 first, found \"ААААААААА\""},
    Fault{"wrong check group", "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA9",
          "check group: the key gives ULRA8, found ULRA9"},
    Fault{"mistyped position caught by the group",
          "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААБАААА = ULRA8",
          "check group: the key gives"},
    Fault{"short check group", "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA",
          "check group: expected five characters after \"=\", found \"ULRA\""},
    Fault{"check group without its equals sign",
          "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА ULRA8",
          "found \"ULRA8\" after the positions: the check group must follow '='"},
    Fault{"words after the check group",
          "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA8 SENT",
          "check group: expected five characters after \"=\", found \"ULRA8 SENT\""},
    Fault{"two equals signs", "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA8 = X",
          "more than one \"=\""},
    Fault{"two lines", "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА\n6K",
          "more than one line"},
    Fault{"not UTF-8", "6K \xD0", "not valid UTF-8 at byte 4"},
    Fault{"plain text", "HELLO WORLD", "series: must be 6K or 3K, found \"HELLO\""},
};

TEST(KeyStringTest, FaultsNameThePartItsPlaceAndWhatWasExpected) {
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    const KeyTextResult read = ReadKeyText(fault.text);
    EXPECT_FALSE(read.key.has_value());
    // A substring is enough, so an entry may leave out the rest of a long message; the whole error
    // is printed when the wording is not found.
    EXPECT_NE(read.error.find(fault.message), std::string::npos) << read.error;
  }
}

// A megabyte in one word (a file of "[", a pasted picture) is quoted as a short excerpt
// with its length, in each part of the key line that quotes what it found.
TEST(KeyStringTest, FaultsQuoteAnExcerptOfALongWord) {
  const std::string key = "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА ";
  // The limit is 40 characters: a word of 41 is cut to 40 and gets the ellipsis and its length,
  // while a word of 40 is quoted whole without either. The series case has 1 << 20 = 1048576
  // characters.
  const struct {
    std::string name, text, message;
  } cases[] = {
      {"series", std::string(1 << 20, '['),
       "series: must be 6K or 3K, found \"" + std::string(40, '[') + "…\" (1048576 characters)"},
      {"reel", "6K " + std::string(100000, '1') + " ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА",
       "reel 1: expected five settings TYPE MAZE SIDE RIM SHIFT, such as АА1АА, found \"" + std::string(40, '1') +
           "…\" (100000 characters)"},
      {"positions", key + std::string(41, 'x'),
       "positions: expected ten reel letters, reel 1 first, found \"" + std::string(40, 'x') + "…\" (41 characters)"},
      {"check group", key + "АААААААААА = " + std::string(64, '8'),
       "check group: expected five characters after \"=\", found \"" + std::string(40, '8') + "…\" (64 characters)"},
      {"forty is whole", key + std::string(40, 'x'),
       "positions: expected ten reel letters, reel 1 first, found \"" + std::string(40, 'x') + "\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const KeyTextResult read = ReadKeyText(c.text);
    EXPECT_FALSE(read.key.has_value());
    // Here the whole error is compared, not a part of it, so nothing of the long word can follow
    // the excerpt unnoticed.
    EXPECT_EQ(read.error, c.message);
  }
}

// A mistyped maze, side, either shift or position changes the check group; a reel type shows
// only through the pins that reels 2 to 9 sense, so reels 1 and 10 change nothing.
TEST(KeyStringTest, TheCheckGroupCatchesMistypedSettings) {
  // Five characters cannot be different for every possible key, so two keys may share a group by
  // chance. The inequalities below are checked for the 20 keys drawn from this seed; another seed
  // or a change in how keys are drawn may bring up such a pair.
  KeySource source(5);
  for (int k = 0; k < 20; ++k) {
    const TKeySettings key = RandomKey(source);
    const std::string group = CheckGroup(key);
    for (int i = 0; i < kReelCount; ++i) {
      SCOPED_TRACE(KeyString(key) + ", reel " + std::to_string(i + 1));
      // The copy is taken afresh from the key before each change, so exactly one setting differs
      // and a failure names the one to blame.
      TKeySettings typo = key;
      // Adding 1 and taking the remainder keeps the typo in range (9 becomes 0). A value out of
      // range would be replaced by the start setting and test something else.
      typo.reels[i].maze = (key.reels[i].maze + 1) % 10;
      EXPECT_NE(CheckGroup(typo), group) << "maze";
      typo = key;
      // 3 minus the side swaps the two valid values: 1 becomes 2 and 2 becomes 1.
      typo.reels[i].side = 3 - key.reels[i].side;
      EXPECT_NE(CheckGroup(typo), group) << "side";
      typo = key;
      typo.reels[i].rim = (key.reels[i].rim + 1) % kContacts;
      EXPECT_NE(CheckGroup(typo), group) << "rim shift";
      typo = key;
      typo.reels[i].shift = (key.reels[i].shift + 1) % kContacts;
      EXPECT_NE(CheckGroup(typo), group) << "maze shift";
      typo = key;
      typo.positions[i] = (key.positions[i] + 1) % kContacts;
      EXPECT_NE(CheckGroup(typo), group) << "position";
      // Only the end reels have a certain answer for the type. For reels 2 to 9 a new type may or
      // may not alter the stepping within the strokes, so nothing is claimed about them.
      if (i == 0 || i == kReelCount - 1) {
        typo = key;
        typo.reels[i].type = (key.reels[i].type + 1) % 10;
        EXPECT_EQ(CheckGroup(typo), group) << "type of an end reel";
      }
    }
  }
}

struct Look {
  const char* text;
  bool key;
};

// A line number may stand before the series, as in "07" and a tab, but what follows must still be
// a series: "01 HELLO" is refused. The series must be a whole word, so "6KA" and "6 K" fail. A
// settings text that opens with a brace counts as a key too. "6K" with a broken byte after it is
// accepted, since this check does not judge whether the key can be read.
static constexpr std::array kLooks = {
    Look{"6K АА1АА", true},       Look{"  3k\tx", true},     Look{"\n\n6К", true},
    Look{"07\t6K АА1АА", true},   Look{"{\"settings\":", true}, Look{"\xEF\xBB\xBF 6K", true},
    Look{"HELLO", false},         Look{"6KA", false},
    Look{"66K", false},           Look{"6", false},          Look{"", false},
    Look{"01 HELLO", false},      Look{"6 K", false},        Look{"6K\xD0", true},
    Look{"0000000000000000000000000000000000000000000000000000000000000 6KK", false},
};

TEST(KeyStringTest, LooksLikeAKeyByItsFirstWord) {
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.text);
    EXPECT_EQ(LooksLikeKey(look.text), look.key);
  }
}

}  // namespace
}  // namespace t406::test
