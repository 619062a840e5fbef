#include "TextCodec.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace t406 {

namespace {

constexpr const char* kUtf32 = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

/// One iconv conversion descriptor, closed when it goes out of scope.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : Descriptor(iconv_open(to, from)) {
    if (Descriptor == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  ~Iconv() { iconv_close(Descriptor); }

  /// Converts as much of in as is valid into out (appending); returns errno of the
  /// stop (0 when all of in was converted) and advances in past what was converted.
  int Convert(std::string_view& in, std::string& out) {
    // Each input byte becomes at most four output bytes in every conversion used here.
    const std::size_t start = out.size();
    out.resize(start + in.size() * 4 + 4);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data() + start;
    std::size_t outLeft = out.size() - start;
    const std::size_t rc = iconv(Descriptor, &inPtr, &inLeft, &outPtr, &outLeft);
    const int error = rc == static_cast<std::size_t>(-1) ? errno : 0;
    out.resize(static_cast<std::size_t>(outPtr - out.data()));
    in.remove_prefix(in.size() - inLeft);
    return error;
  }

 private:
  iconv_t Descriptor;
};

// What each byte of a single-byte code page is in UTF-8, the replacement character for a
// byte the code page leaves undefined: read from iconv once, then a table look-up per byte
// (opening iconv costs more than converting a whole line).
using ByteTable = std::array<std::string, 256>;

ByteTable TableOf(const char* codePage) {
  Iconv iconv("UTF-8", codePage);
  ByteTable table;
  for (std::size_t b = 0; b < table.size(); ++b) {
    const char byte = static_cast<char>(b);
    std::string_view in(&byte, 1);
    if (iconv.Convert(in, table[b]) != 0 || table[b].empty()) table[b] = kReplacementUtf8;
  }
  return table;
}

/// The same table as fixed slots of four bytes, the last holding the length, so that a
/// conversion copies one slot a byte into room made once.
using SlotTable = std::array<std::array<char, 4>, 256>;

SlotTable SlotsOf(const ByteTable& table) {
  SlotTable slots{};
  for (std::size_t b = 0; b < table.size(); ++b) {
    std::copy(table[b].begin(), table[b].end(), slots[b].begin());  // at most 3 bytes
    slots[b][3] = static_cast<char>(table[b].size());
  }
  return slots;
}

std::string Converted(const SlotTable& slots, std::string_view bytes) {
  std::string out(bytes.size() * 3 + 1, '\0');
  char* end = out.data();
  for (const char byte : bytes) {
    const std::array<char, 4>& slot = slots[static_cast<unsigned char>(byte)];
    std::memcpy(end, slot.data(), 4);  // the room holds one byte more than the last needs
    end += slot[3];
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

}  // namespace

std::string Cp1250ToUtf8(std::string_view bytes) {
  static const SlotTable slots = SlotsOf(TableOf("CP1250"));
  return Converted(slots, bytes);
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  static const SlotTable slots = SlotsOf(TableOf("CP1251"));
  return Converted(slots, bytes);
}

Utf32Text Utf8ToUtf32(std::string_view utf8) {
  Iconv iconv(kUtf32, "UTF-8");
  std::string raw;
  std::string_view rest = utf8;
  const int error = iconv.Convert(rest, raw);
  Utf32Text result;
  result.text.resize(raw.size() / sizeof(char32_t));
  std::memcpy(result.text.data(), raw.data(), result.text.size() * sizeof(char32_t));
  if (error != 0) result.badOffset = utf8.size() - rest.size();
  return result;
}

class Utf8Decoder::Converter : public Iconv {
 public:
  Converter() : Iconv(kUtf32, "UTF-8") {}
};

Utf8Decoder::Utf8Decoder() : Iconv(std::make_unique<Converter>()) {}
Utf8Decoder::~Utf8Decoder() = default;

bool Utf8Decoder::Decode(std::string_view piece, std::u32string& out) {
  std::string_view in = piece;
  const std::uint64_t start = Seen - Carry.size();  // where `in` starts in the whole text
  if (!Carry.empty()) {
    Joined.assign(Carry).append(piece);
    in = Joined;
  }
  const std::size_t length = in.size();
  Raw.clear();
  const int error = Iconv->Convert(in, Raw);
  out.resize(Raw.size() / sizeof(char32_t));
  std::memcpy(out.data(), Raw.data(), out.size() * sizeof(char32_t));
  Seen += piece.size();
  Carry.clear();
  if (error == EINVAL) {
    // The piece ends inside a character: its first bytes wait for the next piece.
    Carry.assign(in);
    BadOffset = start + (length - in.size());
    return true;
  }
  if (error != 0) {
    BadOffset = start + (length - in.size());
    return false;
  }
  return true;
}

std::string Utf32ToUtf8(std::u32string_view text) {
  Iconv iconv("UTF-8", kUtf32);
  std::string out;
  std::string_view rest(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char32_t));
  while (!rest.empty()) {
    if (iconv.Convert(rest, out) == 0) break;
    out.append(kReplacementUtf8);
    rest.remove_prefix(std::min(rest.size(), sizeof(char32_t)));
  }
  return out;
}

}  // namespace t406
