// The page's module: the machine's facts and one page machine, bound for JavaScript.
// What crosses is plain numbers and UTF-8 strings; a record with many parts is JSON.
#include <emscripten/bind.h>

#include <nlohmann/json.hpp>

#include "KeyReader.h"
#include "PageFacts.h"
#include "PageMachine.h"
#include "TextCodec.h"

namespace t406 {
namespace {

using nlohmann::json;

std::string StrikeJson(TPageMachine& page, int key) {
  PageChange change;
  const bool struck = page.Strike(key, change);
  return json{{"struck", struck}, {"appended", change.appended}}.dump();
}

std::string ReelJson(const TPageMachine& page, int n) {
  if (n < 1 || n > TCipherMachine::kReels) return "null";
  const TCipherReel& reel = page.Reel(n);
  json pins = json::array();
  for (const auto pin : reel.GetLocalBlockPins()) pins.push_back(pin != 0 ? 1 : 0);
  return json{{"position", reel.GetIndexActCipher()},    {"type", reel.GetIndexReelName()},
              {"maze", reel.GetIndexWiringMazeModulName()}, {"side", reel.GetWiringMazeModulSide()},
              {"rim", reel.GetOuterRimShift()},           {"shift", reel.GetWiringMazeShift()},
              {"pins", pins}}
      .dump();
}

json FaultJson(const KeyFault& fault) {
  return {{"kind", static_cast<int>(fault.kind)}, {"character", Utf32ToUtf8(std::u32string(1, fault.character))},
          {"key", fault.key}, {"position", fault.position}, {"line", fault.line}, {"column", fault.column}};
}

json SkippedJson(const SkippedKeys& skipped) {
  json out{{"count", skipped.count}};
  if (skipped.first) out["first"] = FaultJson(*skipped.first);
  return out;
}

KeyList ReadForPage(const TPageMachine& page, const std::string& utf8) {
  return ReadKeys(utf8, KeyReadRules{page.GetSelector(TPageMachine::kDeCodeMode),
                                     page.GetSelector(TPageMachine::kMode30_10), true, true});
}

/// What a text would strike in the current modes: how many keys, the fault that stops
/// it, and the characters that would be skipped.
std::string ReadTextJson(const TPageMachine& page, const std::string& utf8) {
  const KeyList list = ReadForPage(page, utf8);
  json out{{"keys", list.keys.size()}, {"noCap", SkippedJson(list.skippedNoCap)}, {"dead", SkippedJson(list.skippedDead)}};
  out["fault"] = list.fault ? FaultJson(*list.fault) : json(nullptr);
  return out.dump();
}

/// Strikes the keys of a text, skipping what names no cap or a dead one.
std::string TypeText(TPageMachine& page, const std::string& utf8) {
  const KeyList list = ReadForPage(page, utf8);
  PageChange change;
  if (!list.fault) page.StrikeKeys(list.keys, change);
  return change.appended;
}

}  // namespace
}  // namespace t406

EMSCRIPTEN_BINDINGS(t406_page) {
  using namespace emscripten;
  using t406::TPageMachine;
  function("facts", &t406::PageFactsJson);
  class_<TPageMachine>("PageMachine")
      .constructor<>()
      .function("selector", &TPageMachine::GetSelector)
      .function("setSelector", &TPageMachine::SetSelector)
      .function("isLive", &TPageMachine::IsLive)
      .function("strike", &t406::StrikeJson)
      .function("reel", &t406::ReelJson)
      .function("turnReel", &TPageMachine::TurnReel)
      .function("setReelSetting", &TPageMachine::SetReelSetting)
      .function("rotorPhase", &TPageMachine::RotorPhase)
      .function("resetCounters", &TPageMachine::ResetCounters)
      .function("keyAtStart", &TPageMachine::KeyAtStart)
      .function("keyNow", &TPageMachine::KeyNow)
      .function("applyKeyText", optional_override([](TPageMachine& page, const std::string& text) { return page.ApplyKeyText(text); }))
      .function("undoLabel", &TPageMachine::UndoLabel)
      .function("undo", &TPageMachine::Undo)
      .function("readText", &t406::ReadTextJson)
      .function("typeText", &t406::TypeText)
      .function("tape", &TPageMachine::TapeUtf8)
      .function("groupCount", optional_override([](const TPageMachine& page) { return page.Printer().GroupCountText(); }))
      .function("letterCount", optional_override([](const TPageMachine& page) { return page.Printer().LetterCountText(); }));
}
