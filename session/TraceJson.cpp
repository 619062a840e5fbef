/*
 * Writes one recorded keystroke as a JSON object. StrokeJson builds the frame, and for a coded
 * stroke AddCoding adds the signal's way in, the reflection and the way back, with AfterReels
 * serving both directions. The object type keeps keys in the order they are inserted, so the order
 * of the assignments is the order in the output.
 */
#include "TraceJson.h"

#include <string>

#include "TextCodec.h"
#include "KeyCaps.h"

namespace t406 {

namespace {

using Json = nlohmann::ordered_json;

/// A contact, or null where the signal has none.
Json Contact(int contact) { return contact < 0 ? Json(nullptr) : Json(contact); }

/// The contact leaving each reel, in the order the signal meets the reels.
Json AfterReels(const StackPass& pass, bool forward) {
  Json after = Json::object();
  for (int i = 1; i <= kReelCount; ++i) {
    // On the way in, i = 1 is reel 10 and i = 10 is reel 1; on the way back i is the reel number
    // itself. stack[0] lies before the first reel and is written by the callers as "stack_in".
    const int reel = forward ? kReelCount + 1 - i : i;
    after[std::to_string(reel)] = pass.stack[i];
  }
  return after;
}

Json ForwardPasses(const CipherTrace& trace) {
  Json passes = Json::array();
  for (std::size_t i = 0; i < trace.forward.size(); ++i) {
    const StackPass& pass = trace.forward[i];
    Json json{{"keyboard", pass.keyboardContact}, {"entry_plate", pass.entryPlate}, {"stack_in", pass.stack[0]}};
    json["after_reel"] = AfterReels(pass, true);
    json["reflector_plate"] = pass.reflectorPlate;
    // A reflector contact without a reflector wire leads back to the keyboard side,
    // where the next pass starts.
    if (i + 1 < trace.forward.size()) json["loop_back_to_keyboard"] = trace.forward[i + 1].keyboardContact;
    passes.push_back(std::move(json));
  }
  return passes;
}

Json BackwardPasses(const CipherTrace& trace) {
  Json passes = Json::array();
  for (std::size_t i = 0; i < trace.backward.size(); ++i) {
    const StackPass& pass = trace.backward[i];
    Json json{{"reflector_plate", pass.reflectorPlate}, {"stack_in", pass.stack[0]}};
    json["after_reel"] = AfterReels(pass, false);
    json["entry_plate"] = pass.entryPlate;
    json["keyboard"] = Contact(pass.keyboardContact);
    // A keyboard contact that no key drives in the mode is wired back to the reflector plate.
    if (i + 1 < trace.backward.size()) json["loop_back_to_reflector_plate"] = trace.backward[i + 1].reflectorPlate;
    passes.push_back(std::move(json));
  }
  return passes;
}

// Gives an empty array, not null, when no reel stepped.
Json SteppedReels(const StepReport& steps) {
  Json reels = Json::array();
  for (int n = 1; n <= kReelCount; ++n) {
    if (steps.Stepped(n)) reels.push_back(n);
  }
  return reels;
}

// Reels count from 1, so 0 means none; Contact cannot serve here, as 0 is a real contact and would
// stay a number.
Json Reel(int n) { return n == 0 ? Json(nullptr) : Json(n); }

Json Directions(const CipherTrace& trace) {
  Json directions = Json::array();
  for (const TDirection direction : trace.directions) directions.push_back(direction == pUp ? "up" : "down");
  return directions;
}

void AddCoding(Json& json, const StrokeRecord& record) {
  const CipherTrace& trace = record.trace;
  if (record.key == kSpaceBar) json["coded_as"] = kSpaceCodedAs;
  json["positions_before"] = trace.positionsBefore;
  json["directions"] = Directions(trace);
  json["keyboard_contact"] = Contact(trace.keyboardContact);
  json["in"] = ForwardPasses(trace);
  // Without a reflector wire the key is left out altogether. With one, the last inward pass is
  // where the signal reached the plate, so the trace must hold at least one such pass.
  if (trace.reflectedTo >= 0) {
    json["reflected"] = {{"from", trace.forward.back().reflectorPlate}, {"to", trace.reflectedTo}};
  }
  json["back"] = BackwardPasses(trace);
  json["result"] = trace.result;
  // A negative result has no cap to name, so the cap becomes null while "result" keeps the number.
  json["result_cap"] = trace.result < 0 ? Json(nullptr) : Json(CapName(trace.result));
}

}  // namespace

// The caller passes the positions after the stroke, because the record's trace holds just those
// before it.
Json StrokeJson(int stroke, const StrokeRecord& record,
                const std::array<int, kReelCount>& positions) {
  Json json{{"stroke", stroke}, {"key", record.key}, {"cap", CapName(record.key)}};
  if (record.plain) {
    json["plain_text"] = true;
  } else {
    AddCoding(json, record);
  }
  json["printed"] = Cp1250ToUtf8(record.printed.Appended());
  json["group_count"] = record.printed.groupCount;
  json["letter_count"] = record.printed.letterCount;
  // Tested a second time so that the printed text and counters stand between the coding and the
  // stepping.
  if (!record.plain) {
    json["stepped"] = SteppedReels(record.steps);
    json["even_chain_held_by"] = Reel(record.steps.evenHeldBy);
    json["odd_chain_held_by"] = Reel(record.steps.oddHeldBy);
    json["even_chain_held_pin"] = Contact(record.steps.evenHeldPin);
    json["odd_chain_held_pin"] = Contact(record.steps.oddHeldPin);
  }
  json["positions"] = positions;
  return json;
}

}  // namespace t406
