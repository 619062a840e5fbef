// The page's module: the machine's facts and one page machine, bound for JavaScript.
// What crosses is plain numbers and UTF-8 strings; a record with many parts is JSON.
#include <emscripten/bind.h>

#include <nlohmann/json.hpp>

#include <charconv>

#include "KeyGenerator.h"
#include "KeyList.h"
#include "KeyMaps.h"
#include "KeyReader.h"
#include "KeyRun.h"
#include "KeyString.h"
#include "PageFacts.h"
#include "PageMachine.h"
#include "TextCodec.h"
#include "TypedTextQuestions.h"

namespace t406 {
namespace {

using nlohmann::json;

/// One stroke of a cap: the text it added to the tape (none for a dead cap). A stroke
/// never cuts the tape; after the acts that may, the page draws the tape whole.
std::string StrikeText(TPageMachine& page, int key) {
  page.Strike(key);
  return page.TakeAppended();
}

std::string ReelJson(const TPageMachine& page, int n) {
  if (n < 1 || n > kReelCount) return "null";
  const TCipherReel& reel = page.Reel(n);
  json pins = json::array();
  for (const auto pin : reel.GetLocalBlockPins()) pins.push_back(pin != 0 ? 1 : 0);
  return json{{"position", reel.GetIndexActCipher()},    {"type", reel.GetIndexReelName()},
              {"maze", reel.GetIndexWiringMazeModulName()}, {"side", reel.GetWiringMazeModulSide()},
              {"rim", reel.GetOuterRimShift()},           {"shift", reel.GetWiringMazeShift()},
              {"pins", pins}}
      .dump();
}

/// What a text would strike in the current modes, and what the page asks or says before
/// striking it, in the window's words: the error when it is no UTF-8 (then it strikes
/// nothing), the questions about what names no cap and what is dead ("" when none).
std::string ReadTextJson(const TPageMachine& page, const std::string& utf8) {
  const KeyList list = page.Held().ReadTypedText(utf8);
  return json{{"keys", list.keys.size()},
              {"error", list.fault ? NotUtf8Message(*list.fault, "The text") : std::string()},
              {"noCapQuestion", list.skippedNoCap.count > 0 ? NoCapQuestion(list.skippedNoCap) : std::string()},
              {"deadQuestion", list.skippedDead.count > 0 ? DeadKeyQuestion(list.skippedDead, page.Held().Modes()) : std::string()}}
      .dump();
}

/// A list of `count` random keys as t406-cli --keygen prints them: from the seed's
/// generator when a seed (a whole number) is given, else from the browser's crypto source.
std::string KeyListText(int count, const std::string& seed, int series) {
  std::optional<std::uint64_t> seeded;
  if (!seed.empty()) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
    if (error != std::errc() || end != seed.data() + seed.size()) return {};
    seeded = value;
  }
  KeySource source(seeded);
  std::string text;
  for (int number = 1; number <= count; ++number) {
    text += KeyNumberText(number) + "\t" + KeyString(RandomKey(source, series == 1 ? p3K : p6K)) + "\n";
  }
  return text;
}

/// A key sheet read: the error, or whether it is a numbered list and its numbers.
std::string KeySheetJson(const std::string& utf8) {
  const KeySheetText sheet = ReadKeySheetText(utf8);
  json numbers = json::array();
  for (const KeySheetEntry& entry : sheet.keys) {
    if (entry.number) numbers.push_back(*entry.number);
  }
  return json{{"error", sheet.error}, {"isList", sheet.IsList()}, {"numbers", numbers},
              {"numbersText", sheet && sheet.IsList() ? KeyNumbersText(sheet) : std::string()}}
      .dump();
}

/// Applies key `number` of a list (or the one key of a sheet, number 0); the error words
/// when there is none.
std::string ApplySheetKey(TPageMachine& page, const std::string& utf8, int number) {
  const KeySheetText sheet = ReadKeySheetText(utf8);
  if (!sheet) return sheet.error;
  const KeySheetEntry* entry = sheet.IsList() ? sheet.Find(number) : (sheet.keys.empty() ? nullptr : &sheet.keys.front());
  if (entry == nullptr) return "the list holds no key " + KeyNumberText(number) + "; its numbers are " + KeyNumbersText(sheet);
  return page.ApplyKeyText(KeyString(entry->key));
}

}  // namespace
}  // namespace t406

EMSCRIPTEN_BINDINGS(t406_page) {
  using namespace emscripten;
  using t406::TPageMachine;
  function("facts", &t406::PageFactsJson);
  function("keyList", &t406::KeyListText);
  function("readKeySheet", &t406::KeySheetJson);
  // The benchmark's load of bench/web, struck inside the module.
  function("keyRun", optional_override([](int count) { return static_cast<double>(t406::KeyRun(static_cast<std::size_t>(count))); }));
  class_<TPageMachine>("PageMachine")
      .constructor<>()
      .function("selector", &TPageMachine::GetSelector)
      .function("setSelector", &TPageMachine::SetSelector)
      .function("isLive", &TPageMachine::IsLive)
      .function("strike", &t406::StrikeText)
      .function("reel", &t406::ReelJson)
      .function("turnReel", &TPageMachine::TurnReel)
      .function("setReelSetting", &TPageMachine::SetReelSetting)
      .function("rotorPhase", &TPageMachine::RotorPhase)
      .function("resetCounters", &TPageMachine::ResetCounters)
      .function("keyAtStart", &TPageMachine::KeyAtStart)
      .function("keyNow", &TPageMachine::KeyNow)
      .function("applyKeyText", optional_override([](TPageMachine& page, const std::string& text) { return page.ApplyKeyText(text); }))
      .function("applySheetKey", &t406::ApplySheetKey)
      .function("backToKeyStart", &TPageMachine::BackToKeyStart)
      .function("clearTape", &TPageMachine::ClearTape)
      .function("capByLetter", optional_override([](const TPageMachine& page, int ch) {
                  return t406::CapStruckByLetter(static_cast<char32_t>(ch), page.GetSelector(TPageMachine::kDeCodeMode),
                                                 page.GetSelector(TPageMachine::kMode30_10));
                }))
      .function("pcKeyOfCap", optional_override([](const TPageMachine& page, int key, bool byLetter) {
                  return t406::PcKeyOfCap(key, byLetter ? t406::TKeyMap::ByLetter : t406::TKeyMap::ByPlace,
                                          page.GetSelector(TPageMachine::kDeCodeMode), page.GetSelector(TPageMachine::kMode30_10));
                }))
      .function("undoLabel", &TPageMachine::UndoLabel)
      .function("undo", &TPageMachine::Undo)
      .function("readText", &t406::ReadTextJson)
      .function("typeText", optional_override([](TPageMachine& page, const std::string& text) { return page.TypeText(text); }))
      .function("tape", &TPageMachine::TapeUtf8)
      .function("groupCount", optional_override([](const TPageMachine& page) { return page.Held().Printer().GroupCountText(); }))
      .function("letterCount", optional_override([](const TPageMachine& page) { return page.Held().Printer().LetterCountText(); }));
}
