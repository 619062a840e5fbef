// libFuzzer target for every reader of key text: ReadKeyText and its two forms (the key
// line and the JSON record), the key-sheet reader of key lists, and the key reader fed in
// pieces against whole. None may throw, crash or leak (the sanitizers watch); each error is
// one short line; a key that reads prints as a key string that reads back to it; pieces
// give the same keys and the same faults as the whole text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "KeyList.h"
#include "KeyReader.h"
#include "KeyRecord.h"
#include "KeyString.h"
#include "KeyText.h"

namespace {

using namespace t406;

// A message quotes at most 40 characters of its input (4 bytes each, with "…" and the
// length) besides its own words; a list's error adds the line.
constexpr std::size_t kLongestError = 400;

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "key text fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

void CheckError(const char* reader, const std::string& error) {
  if (error.size() > kLongestError) Fail(reader, "an error of " + std::to_string(error.size()) + " bytes");
  if (error.find('\n') != std::string::npos) Fail(reader, "an error of more than one line: " + error);
}

void CheckKey(const char* reader, const KeyTextResult& read) {
  if (!read) {
    if (read.error.empty()) Fail(reader, "no key and no error");
    CheckError(reader, read.error);
    return;
  }
  const std::string printed = KeyString(*read.key);
  const KeyTextResult again = ReadKeyLine(printed);
  if (!again || !(*again.key == *read.key)) Fail(reader, "the key string does not read back: " + printed);
}

bool SameFault(const std::optional<KeyFault>& a, const std::optional<KeyFault>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->kind == b->kind && a->character == b->character && a->key == b->key && a->position == b->position &&
         a->line == b->line && a->column == b->column && a->byteOffset == b->byteOffset;
}

bool SameSkipped(const SkippedKeys& a, const SkippedKeys& b) { return a.count == b.count && SameFault(a.first, b.first); }

// The rules come from the first byte, the cut points from the bytes themselves, so one
// input always takes the same path.
void CheckPieces(std::string_view text) {
  const auto first = text.empty() ? 0u : static_cast<unsigned char>(text.front());
  const KeyReadRules rules{static_cast<int>(first % 3), static_cast<int>((first >> 2) % 2), (first & 0x10) != 0,
                           (first & 0x20) != 0};
  const KeyList whole = ReadKeys(text, rules);
  KeyTextReader reader(rules);
  std::vector<std::int8_t> keys;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = 1 + static_cast<unsigned char>(text[at]) % 5;
    if (!reader.Read(text.substr(at, length), keys)) break;
    at += length;
  }
  const KeyList pieces = FinishKeyList(reader, std::move(keys));
  if (pieces.keys != whole.keys) Fail("key reader", "pieces strike other keys than the whole text");
  if (!SameFault(pieces.fault, whole.fault)) Fail("key reader", "pieces stop at another fault than the whole text");
  if (!SameSkipped(pieces.skippedNoCap, whole.skippedNoCap) || !SameSkipped(pieces.skippedDead, whole.skippedDead)) {
    Fail("key reader", "pieces skip other characters than the whole text");
  }
  for (const std::int8_t key : whole.keys) {
    if (key < 0 || key > 30) Fail("key reader", "a key index " + std::to_string(key));
  }
}

void CheckSheet(std::string_view text) {
  const KeySheetText sheet = ReadKeySheetText(text);
  if (!sheet) {
    CheckError("key sheet", sheet.error);
    return;
  }
  if (sheet.keys.empty()) Fail("key sheet", "read with no key");
  KeyNumbersText(sheet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckKey("key text", ReadKeyText(text));
  CheckKey("key line", ReadKeyLine(text));
  CheckKey("key record", ReadKeyRecord(text));
  CheckPieces(text);
  // A key list may be 96 MB; a fuzzed one stays small.
  if (size <= (1u << 16)) CheckSheet(text);
  return 0;
}
