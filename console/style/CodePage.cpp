/*
 * Turns single-byte text into QString with a new Qt decoder for each call, and serves the reel
 * letters from a table decoded once, on first use.
 */
#include "CodePage.h"

#include <QStringDecoder>
#include <array>

#include "ReelAlphabet.h"

namespace t406 {
namespace {

QString Decode(const char* codec, std::string_view bytes) {
  QStringDecoder decoder(codec);
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace

QString DecodeCp1250(std::string_view bytes) { return Decode("windows-1250", bytes); }

QString DecodeCp1251(std::string_view bytes) { return Decode("windows-1251", bytes); }

QString CipherLetter(int index) {
  static const std::array<QString, 30> letters = [] {
    std::array<QString, 30> decoded;
    for (int i = 0; i < 30; ++i) {
      const char byte = static_cast<char>(Ciphers[i]);
      decoded[i] = DecodeCp1251(std::string_view(&byte, 1));
    }
    return decoded;
  }();
  // `at` throws std::out_of_range outside 0..29; -1 becomes a huge size_t and throws too.
  return letters.at(static_cast<std::size_t>(index));
}

}  // namespace t406
