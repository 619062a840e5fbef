/*
 * Turns the record of one keystroke into the columns and rows of the signal-path picture. RoadOf
 * fills in the key and the printed character, then for a coded stroke lets AddPasses lay out the
 * signal and AddReels the reels. Both write into the same SignalRoad and read the record, not the
 * live machine.
 */
#include "SignalRoad.h"

#include "KeyCaps.h"
#include "TextCodec.h"

namespace t406 {
namespace {

RoadPass InwardPass(const StackPass& pass) {
  RoadPass road;
  road.inward = true;
  road.stops.push_back({kKeyboardColumn, pass.keyboardContact, pass.keyboardContact});
  road.stops.push_back({kEntryPlateColumn, pass.stack[0], pass.stack[0]});
  // stack[i] enters reel 10 - i and leaves reel 11 - i.
  for (int i = 0; i < kReelCount; ++i) {
    // The first turn, i = 0, is reel 10, entered on stack[0] and left on stack[1]; the last is
    // reel 1, left on stack[10].
    road.stops.push_back({ReelColumn(kReelCount - i), pass.stack[i], pass.stack[i + 1]});
  }
  road.stops.push_back({kReflectorColumn, pass.stack[kReelCount], pass.stack[kReelCount]});
  return road;
}

// Here stack[0] is the row at the reflector: the array follows the signal, not the reel numbers.
RoadPass BackPass(const StackPass& pass) {
  RoadPass road;
  road.inward = false;
  road.stops.push_back({kReflectorColumn, pass.stack[0], pass.stack[0]});
  // stack[i] enters reel i + 1 and leaves reel i.
  for (int n = 1; n <= kReelCount; ++n) road.stops.push_back({ReelColumn(n), pass.stack[n - 1], pass.stack[n]});
  road.stops.push_back({kEntryPlateColumn, pass.stack[kReelCount], pass.stack[kReelCount]});
  road.stops.push_back({kKeyboardColumn, pass.keyboardContact, pass.keyboardContact});
  return road;
}

void AddPasses(SignalRoad& road, const CipherTrace& trace) {
  for (std::size_t i = 0; i < trace.forward.size(); ++i) {
    RoadPass pass = InwardPass(trace.forward[i]);
    if (i + 1 < trace.forward.size()) {
      // A plate contact is shifted to the row it meets, so plate 28 of 30 gives (28 + 3) % 30 = 1;
      // a keyboard contact is already a row.
      pass.loopFromRow = RowOfPlate(trace.forward[i].reflectorPlate);
      pass.loopToRow = trace.forward[i + 1].keyboardContact;
    }
    road.passes.push_back(std::move(pass));
  }
  for (std::size_t i = 0; i < trace.backward.size(); ++i) {
    RoadPass pass = BackPass(trace.backward[i]);
    if (i + 1 < trace.backward.size()) {
      pass.loopFromRow = trace.backward[i].keyboardContact;
      pass.loopToRow = RowOfPlate(trace.backward[i + 1].reflectorPlate);
    }
    road.passes.push_back(std::move(pass));
  }
  // Two inward passes and one back are numbered 1, 2 and 3.
  for (std::size_t i = 0; i < road.passes.size(); ++i) road.passes[i].number = static_cast<int>(i + 1);
  // back() needs at least one inward pass, hence the test for empty.
  if (!trace.forward.empty() && trace.reflectedTo >= 0) {
    road.reflectedFromRow = RowOfPlate(trace.forward.back().reflectorPlate);
    road.reflectedToRow = RowOfPlate(trace.reflectedTo);
  }
}

void AddReels(SignalRoad& road, const StrokeRecord& record) {
  const CipherTrace& trace = record.trace;
  for (int n = 1; n <= kReelCount; ++n) {
    RoadReel& reel = road.reels[n - 1];
    reel.position = trace.positionsBefore[n - 1];
    reel.type = trace.reelTypes[n - 1];
    reel.side = trace.mazeSides[n - 1];
    reel.direction = trace.directions[n - 1];
    reel.stepped = record.steps.Stepped(n);
  }
  const auto markHolder = [&road](int reel, int pin, HeldChain chain) {
    if (reel == 0 || pin < 0) return;
    RoadReel& holder = road.reels[reel - 1];
    holder.held = chain;
    // The position before the stroke places the pin: pin 2 at position 5 stands on row (2 - 5 +
    // 30) % 30 = 27.
    holder.heldPinRow = RowOfRim(pin, holder.position);
  };
  markHolder(record.steps.evenHeldBy, record.steps.evenHeldPin, HeldChain::Even);
  markHolder(record.steps.oddHeldBy, record.steps.oddHeldPin, HeldChain::Odd);
  road.evenHeldBy = record.steps.evenHeldBy;
  road.oddHeldBy = record.steps.oddHeldBy;
}

}  // namespace

SignalRoad RoadOf(const StrokeRecord& record) {
  SignalRoad road;
  road.key = record.key;
  road.cap = record.key == kSpaceBar ? std::string("space bar") : std::string(1, CapLetter(record.key));
  road.plain = record.plain;
  // The character the key printed; a blank after it closes a group of five.
  road.printed = Cp1250ToUtf8(record.printed.Appended().substr(0, 1));
  // A plain stroke keeps its contacts at -1, its passes empty and its reels at their defaults.
  if (road.plain) return road;
  road.keyboardContact = record.trace.keyboardContact;
  road.noContact = record.trace.keyboardContact < 0;
  road.resultKey = record.trace.result;
  AddPasses(road, record.trace);
  AddReels(road, record);
  return road;
}

}  // namespace t406
