#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "JsonPieces.h"
#include "TextCodec.h"

namespace t406 {
namespace {

/// The JSON library's string text, without the quotes.
std::string LibraryEscaped(std::string_view utf8) {
  const std::string line = JsonLine(nlohmann::ordered_json(std::string(utf8)));
  return line.substr(1, line.size() - 2);
}

std::string Escaped(std::string_view utf8) {
  std::string out = "kept:";
  AppendJsonEscaped(out, utf8);
  return out.substr(5);
}

// The tool's own escaper writes what the JSON library writes: every ASCII character and
// every tape character alone, and random texts of them and of longer characters, with
// escapes at the start, the end and side by side.
TEST(JsonEscapeTest, TextsAreEscapedAsTheJsonLibraryEscapesThem) {
  std::string everything;
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const std::string text = b < 0x80 ? std::string(1, byte) : Cp1250ToUtf8(std::string_view(&byte, 1));
    EXPECT_EQ(Escaped(text), LibraryEscaped(text)) << "byte " << b;
    everything += text;
  }
  EXPECT_EQ(Escaped(everything), LibraryEscaped(everything));
  static constexpr std::string_view kPieces[] = {"a", "\"", "\\", "\n", "\x01", "\x1f", "\x7f", "Ř", "€", "😀", "/", " "};
  std::uint32_t state = 1250;
  for (int round = 0; round < 500; ++round) {
    std::string text;
    for (int i = 0; i < round % 17; ++i) {
      state = state * 1103515245u + 12345u;
      text += kPieces[(state >> 16) % std::size(kPieces)];
    }
    EXPECT_EQ(Escaped(text), LibraryEscaped(text)) << text;
  }
}

}  // namespace
}  // namespace t406
