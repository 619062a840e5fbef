#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "TextCodec.h"
#include "PrintTables.h"
#include "ReelAlphabet.h"

namespace t406 {
namespace {

std::string_view Bytes(const auto& table, std::size_t count) {
  return {reinterpret_cast<const char*>(table.data()), count};
}

TEST(TextCodecTest, FigurePrintShowsItsCentralEuropeanCharacters) {
  EXPECT_EQ(Cp1250ToUtf8(Bytes(FigurePrintTable, 31)), "ŘÄČ6Ě4=9\"3Ö=5ÜŽ+:,2=01/78Š.%-* ");
}

TEST(TextCodecTest, ReelAlphabetShowsItsCyrillicLetters) {
  EXPECT_EQ(Cp1251ToUtf8(Bytes(Ciphers, Ciphers.size())), "АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЫЬЮЯЙ");
}

TEST(TextCodecTest, UndefinedBytesShowAsReplacementAndDecodingGoesOn) {
  EXPECT_EQ(Cp1250ToUtf8("A\x98" "B\x81"), "A\uFFFDB\uFFFD");
  EXPECT_EQ(Cp1251ToUtf8("\x98\xC0"), "\uFFFDА");
  EXPECT_EQ(Cp1250ToUtf8(""), "");
}

struct Utf8Case {
  const char* name;
  std::string_view utf8;
  std::u32string_view text;
  std::optional<std::size_t> badOffset;
};

static constexpr std::array kUtf8Cases = {
    Utf8Case{"ascii and cyrillic", "Ab Жй", U"Ab Жй", std::nullopt},
    Utf8Case{"empty", "", U"", std::nullopt},
    Utf8Case{"stray continuation byte", "AB\x80" "C", U"AB", 2},
    Utf8Case{"byte never used", "\xFF", U"", 0},
    Utf8Case{"truncated at the end", "Ж\xD0", U"Ж", 2},
    Utf8Case{"overlong slash", "A\xC0\xAF", U"A", 1},
    Utf8Case{"encoded surrogate", "\xED\xA0\x80", U"", 0},
    Utf8Case{"beyond the last code point", "\xF4\x90\x80\x80", U"", 0},
};

TEST(TextCodecTest, Utf8DecodingStopsAtTheFirstInvalidSequence) {
  for (const Utf8Case& c : kUtf8Cases) {
    SCOPED_TRACE(c.name);
    const Utf32Text decoded = Utf8ToUtf32(c.utf8);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.badOffset, c.badOffset);
  }
}

TEST(TextCodecTest, CodePointsEncodeAsUtf8AndUnencodableOnesAreReplaced) {
  EXPECT_EQ(Utf32ToUtf8(U"Ab Жй\u20AC"), "Ab Жй€");
  EXPECT_EQ(Utf32ToUtf8(std::u32string{U'A', char32_t{0xD800}, U'B', char32_t{0x110000}}), "A\uFFFDB\uFFFD");
  EXPECT_EQ(Utf8ToUtf32(Utf32ToUtf8(U"РУДДЩ")).text, U"РУДДЩ");
}

}  // namespace
}  // namespace t406
