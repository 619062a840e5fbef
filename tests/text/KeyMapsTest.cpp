#include <gtest/gtest.h>

#include <array>
#include <string>

#include "KeyCaps.h"
#include "KeyMaps.h"
#include "TextCodec.h"

namespace t406 {
namespace {

int Cap(const char* name) { return FindCapByName(name)->tag; }

TEST(KeyMapsTest, ByLetterACharacterStrikesTheCapItNames) {
  struct Stroke {
    char32_t ch;
    int deCodeMode;
    int mode30_10;
    const char* cap;  ///< null: strikes nothing
  };
  const std::array strokes{
      // Latin letters in either case strike the cap of their large legend, not of their place.
      Stroke{U'q', kPlainText, k30Letters, "sbtn_Q"},  Stroke{U'A', kPlainText, k30Letters, "sbtn_A"},
      Stroke{U'y', kEncipher, k30Letters, "sbtn_Y"},   Stroke{U'z', kDecipher, k30Letters, "sbtn_Z"},
      // The Cyrillic lower-left legends, as a Russian layout types them.
      Stroke{U'й', kPlainText, k30Letters, "sbtn_2"},  Stroke{U'Ф', kEncipher, k30Letters, "sbtn_7"},
      Stroke{U'ж', kEncipher, k30Letters, "sbtn_5"},   Stroke{U'ю', kEncipher, k30Letters, "sbtn_8"},
      // The digits of the large legends, and the space bar.
      Stroke{U'2', kPlainText, k30Letters, "sbtn_2"},  Stroke{U'7', kEncipher, k30Letters, "sbtn_7"},
      Stroke{U' ', kEncipher, k30Letters, "sbtn_space"},
      // "10 numerals" while ciphering: each digit strikes the light-cyan cap carrying it.
      Stroke{U'2', kEncipher, k10Numerals, "sbtn_E"},  Stroke{U'0', kDecipher, k10Numerals, "sbtn_Q"},
      Stroke{U'7', kEncipher, k10Numerals, "sbtn_H"},
      // In "Plain text" the numerals are not read as digits.
      Stroke{U'2', kPlainText, k10Numerals, "sbtn_2"}, Stroke{U'0', kPlainText, k10Numerals, nullptr},
      // Characters that name no cap: Czech letters, other digits, punctuation.
      Stroke{U'ě', kPlainText, k30Letters, nullptr},   Stroke{U'š', kEncipher, k30Letters, nullptr},
      Stroke{U'č', kEncipher, k30Letters, nullptr},    Stroke{U'ř', kEncipher, k30Letters, nullptr},
      Stroke{U'1', kEncipher, k30Letters, nullptr},    Stroke{U',', kPlainText, k30Letters, nullptr},
      Stroke{U'[', kPlainText, k30Letters, nullptr},   Stroke{U'Ъ', kPlainText, k30Letters, nullptr},
  };
  for (const Stroke& stroke : strokes) {
    SCOPED_TRACE(std::to_string(static_cast<unsigned>(stroke.ch)) + " " + std::to_string(stroke.deCodeMode) +
                 std::to_string(stroke.mode30_10));
    EXPECT_EQ(CapStruckByLetter(stroke.ch, stroke.deCodeMode, stroke.mode30_10), stroke.cap ? Cap(stroke.cap) : -1);
  }
}

TEST(KeyMapsTest, EachCapNamesThePcKeyThatStrikesItInTheMap) {
  struct Words {
    const char* cap;
    TKeyMap map;
    int mode30_10;
    const char* words;
  };
  const std::array cases{
      Words{"sbtn_2", TKeyMap::ByPlace, k30Letters, "Q"},        Words{"sbtn_Q", TKeyMap::ByPlace, k30Letters, "“[” (left bracket)"},
      Words{"sbtn_5", TKeyMap::ByPlace, k30Letters, "“;” (semicolon)"},        Words{"sbtn_A", TKeyMap::ByPlace, k30Letters, "“,” (comma)"},
      Words{"sbtn_8", TKeyMap::ByPlace, k30Letters, "“.” (period)"},        Words{"sbtn_Y", TKeyMap::ByPlace, k30Letters, "Z"},
      Words{"sbtn_space", TKeyMap::ByPlace, k30Letters, "Space"},
      Words{"sbtn_W", TKeyMap::ByLetter, k30Letters, "W or Ц"},  Words{"sbtn_2", TKeyMap::ByLetter, k30Letters, "Й or 2"},
      Words{"sbtn_Q", TKeyMap::ByLetter, k30Letters, "Q or Х"},  Words{"sbtn_space", TKeyMap::ByLetter, k30Letters, "Space"},
      Words{"sbtn_E", TKeyMap::ByLetter, k10Numerals, "E, У or 2"},
      Words{"sbtn_2", TKeyMap::ByLetter, k10Numerals, "Й"},
  };
  for (const Words& words : cases) {
    SCOPED_TRACE(words.cap);
    EXPECT_EQ(PcKeyOfCap(Cap(words.cap), words.map, kEncipher, words.mode30_10), words.words);
  }
}

// The tooltips by letter name only characters that strike their cap, and name one at least.
TEST(KeyMapsTest, ByLetterEveryCapIsNamedByCharactersThatStrikeIt) {
  for (const int mode30_10 : {k30Letters, k10Numerals}) {
    for (const TKeyCap& cap : KeyCaps()) {
      if (cap.tag == kSpaceBar) continue;
      SCOPED_TRACE(std::string(cap.name) + " " + std::to_string(mode30_10));
      std::u32string words = Utf8ToUtf32(PcKeyOfCap(cap.tag, TKeyMap::ByLetter, kDecipher, mode30_10)).text;
      std::u32string named;
      for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == U',' || words[i] == U' ' || words.compare(i, 2, U"or") == 0) {
          i += words[i] == U'o' ? 1 : 0;
          continue;
        }
        named += words[i];
      }
      EXPECT_FALSE(named.empty());
      for (const char32_t ch : named) EXPECT_EQ(CapStruckByLetter(ch, kDecipher, mode30_10), cap.tag);
    }
  }
}

TEST(KeyMapsTest, CapsAreNamedByTheirLegends) {
  EXPECT_EQ(CapWords(Cap("sbtn_2")), "the cap 2 (Й)");
  EXPECT_EQ(CapWords(Cap("sbtn_H")), "the cap H (Р)");
  EXPECT_EQ(CapWords(kSpaceBar), "the space bar");
}

}  // namespace
}  // namespace t406
