/*
 * Checks the conversions between the two single-byte code pages, UTF-8 and UTF-32. The print table
 * and the reel alphabet are decoded to readable text, which ties the tables to the code page each
 * is written in. Bad input is treated in two ways: code-page bytes and code points that have no
 * meaning become U+FFFD and the conversion goes on, while UTF-8 decoding stops and reports where.
 * The last test takes iconv as the judge for all 256 bytes.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "TextCodec.h"
#include "PrintTables.h"
#include "ReelAlphabet.h"

namespace t406 {
namespace {

// The view borrows the table's memory, so the table must outlive it, and count must not exceed the
// table's size.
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
  // The literal is split because a hex escape takes in every hex digit after it: unsplit, the B
  // would become part of the number.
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

// The offset counts bytes, not characters: Ж takes two bytes, so the cut-off D0 after it is at 2
// although only one character was decoded. Text before the fault is kept.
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

namespace t406 {
namespace {

// Every byte of both code pages converts as iconv converts it alone (the replacement
// character where iconv knows none), and a text of all of them as the bytes one by one.
TEST(TextCodecTest, EveryByteConvertsAsIconvSaysAndTextsAsTheirBytes) {
  for (const auto& [codePage, convert] : {std::pair{"CP1250", &Cp1250ToUtf8}, std::pair{"CP1251", &Cp1251ToUtf8}}) {
    SCOPED_TRACE(codePage);
    const iconv_t iconv = iconv_open("UTF-8", codePage);
    ASSERT_NE(iconv, reinterpret_cast<iconv_t>(-1));
    std::string all;
    std::string oneByOne;
    for (int b = 255; b >= 0; --b) {
      char byte = static_cast<char>(b);
      char* in = &byte;
      std::size_t inLeft = 1;
      std::array<char, 8> out{};
      char* outPtr = out.data();
      std::size_t outLeft = out.size();
      // Both conditions are needed: a call that reports no error but writes nothing has not
      // converted the byte either.
      const bool known = ::iconv(iconv, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
                         outPtr != out.data();
      const std::string expected = known ? std::string(out.data(), outPtr) : std::string("\uFFFD");
      EXPECT_EQ(convert(std::string_view(&byte, 1)), expected) << "byte " << b;
      all.push_back(byte);
      oneByOne += expected;
    }
    iconv_close(iconv);
    // The doubled text, 512 bytes, shows that no byte's result depends on its neighbours or its
    // place.
    EXPECT_EQ(convert(all + all), oneByOne + oneByOne);
  }
}

}  // namespace
}  // namespace t406
