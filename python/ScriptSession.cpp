/*
 * Guards the core session with one mutex and checks keys before they are struck or coded, so that
 * a bad key leaves reels and tape alone. Public methods take the mutex themselves and the private
 * helpers expect it held, so no public method may call another that locks while it holds the lock.
 * The stroke count and its history run beside the core's undo steps: an act notes its step after
 * the core has done it, and undo takes the noted count back.
 */
#include "ScriptSession.h"

#include <span>
#include <type_traits>

#include "Errors.h"
#include "FaultWords.h"
#include "KeyCaps.h"
#include "KeyEnableTable.h"
#include "KeyReader.h"
#include "TraceJson.h"
#include "TextCodec.h"

namespace t406::python {

namespace {

using Lock = std::lock_guard<std::mutex>;

// Positions count from 1; 0 means a single key with no place to report.
Fault NoCap(const std::string& what, std::uint64_t position = 0) {
  FaultPlace place;
  if (position > 0) place.position = position;
  return Fault(FaultKind::NoCap, what + " names no key cap", place);
}

}  // namespace

// No lock is needed here, as no other thread can reach the session before it is built.
ScriptSession::ScriptSession(const std::optional<TKeySettings>& key, const TMachineModes& modes) : Session(modes) {
  if (key) Session.ApplyKey(*key);
}

std::string ScriptSession::Printed(std::size_t tapeBefore) {
  // The cut is made in the tape's own bytes, before the conversion, because one CP1250 byte may
  // become several in UTF-8.
  return Cp1250ToUtf8(std::string_view(Session.Tape()).substr(tapeBefore));
}

void ScriptSession::NoteStep(std::uint64_t strokesBefore) {
  // Call this after the act, when the core's history has its new length. A shorter history drops
  // the newest entries, and an emptied one drops them all. A longer one gets the given count: with
  // 4 strokes standing, typing 3 keys notes 4, and undo goes from 7 back to 4.
  const std::size_t steps = Session.UndoSteps();
  if (steps < StrokesBefore.size()) StrokesBefore.resize(steps);
  if (steps > StrokesBefore.size()) StrokesBefore.resize(steps, strokesBefore);
}

// The key indexes the row unchecked, so callers first make sure it is in 0 to 30.
bool ScriptSession::IsLive(int key) const { return KeyEnableTable[Session.EnableRow()][key] == 1; }

void ScriptSession::ThrowNotLive(int key, std::uint64_t position) const {
  Fault fault = DeadCapFault(key, Session.Modes());
  if (position > 0) fault.Place.position = position;
  throw fault;
}

std::string ScriptSession::Type(std::string_view utf8, bool skipDead) {
  const Lock lock(Mutex);
  const TMachineModes& modes = Session.Modes();
  // The whole text is read before the first strike, which is why a fault in its last character
  // still leaves the machine untouched.
  KeyList keys = ReadKeys(utf8, KeyReadRules{modes.deCodeMode, modes.mode30_10, false, skipDead});
  if (keys.fault) throw TextFault(*keys.fault, modes);
  const std::size_t before = Session.Tape().size();
  // The count is kept before it grows, since undo must return to the old value.
  const std::uint64_t strokes = Strokes;
  Strokes += Session.TypeKeys(keys.keys);
  NoteStep(strokes);
  return Printed(before);
}

std::string ScriptSession::Strike(int key) {
  const Lock lock(Mutex);
  if (key < 0 || key >= kKeys) throw NoCap("key index " + std::to_string(key) + " (the caps are 0 to 30)");
  if (!IsLive(key)) ThrowNotLive(key, 0);
  const std::size_t before = Session.Tape().size();
  Session.Strike(key);
  // The postfix increment notes the old count and then adds this stroke.
  NoteStep(Strokes++);
  return Printed(before);
}

int ScriptSession::KeyOfCap(std::string_view name) {
  if (name.starts_with("sbtn_")) {
    // A cap name means the same key in every mode, so this branch needs no lock.
    const TKeyCap* cap = FindCapByName(name);
    if (cap == nullptr) throw NoCap("'" + std::string(name) + "'");
    return cap->tag;
  }
  // A typed text in "Decipher" passes over blanks; struck alone, a space is the space bar.
  if (name == " ") return kSpaceBar;
  const Lock lock(Mutex);
  const TMachineModes& modes = Session.Modes();
  // One character, read as a typed text reads it; a dead cap is still named.
  const KeyList keys = ReadKeys(name, KeyReadRules{modes.deCodeMode, modes.mode30_10, false, true});
  if (keys.fault) throw TextFault(*keys.fault, modes);
  // A live cap lands in the keys and a dead one among the skipped, so the sum counts both. "H"
  // gives 1, while a line break names nothing and gives 0.
  const std::uint64_t named = keys.keys.size() + keys.skippedDead.count;
  if (Utf8ToUtf32(name).text.size() != 1 || named != 1) {
    throw NoCap("'" + std::string(name) + "' (one character, or a cap name such as sbtn_H)");
  }
  // Exactly one key was named, so when none was skipped the list has a front. The lock ends here,
  // and Strike tests again whether the cap is live.
  return keys.skippedDead.first ? keys.skippedDead.first->key : keys.keys.front();
}

bool ScriptSession::Undo() {
  const Lock lock(Mutex);
  if (!Session.Undo()) return false;
  // Each undo step has one entry here, so the back belongs to the step just undone.
  Strokes = StrokesBefore.back();
  StrokesBefore.pop_back();
  return true;
}

template <class Index>
void ScriptSession::Code(const Index* keys, std::size_t count, std::int8_t* out) {
  const Lock lock(Mutex);
  for (std::size_t i = 0; i < count; ++i) {
    // The test uses the caller's own integer type: 256 is refused as 256, where a cast to 8 bits
    // first would make it key 0.
    const auto key = keys[i];
    if (key < 0 || key >= kKeys) {
      throw NoCap("key index " + std::to_string(static_cast<long long>(key)) + " (the caps are 0 to 30)", i + 1);
    }
    if (!IsLive(static_cast<int>(key))) ThrowNotLive(static_cast<int>(key), i + 1);
  }
  // On a copy that no reel face watches, the keys go to the machine as one run.
  TCipherMachine machine = Session.Machine();
  const int deCodeMode = Session.Modes().deCodeMode;
  std::int8_t* result = out;
  // Results are written one after the other, so the output must have room for as many values as
  // there are keys.
  const auto print = [&result](std::int16_t value) { *result++ = static_cast<std::int8_t>(value); };
  if constexpr (std::is_same_v<Index, std::int8_t>) {
    machine.StrikeRun(std::span(keys, count), deCodeMode, print);
  } else {
    // Every key has passed the range test by now, so 8 bits hold it without loss.
    std::vector<std::int8_t> narrow(keys, keys + count);
    machine.StrikeRun(std::span<const std::int8_t>(narrow), deCodeMode, print);
  }
  const std::array<int, kReelCount> positions = machine.Positions();
  // The copy's reels are carried back to the session; reels count from 1 and the array from 0.
  for (int n = 1; n <= kReelCount; ++n) Session.SetReelPosition(n, positions[static_cast<std::size_t>(n - 1)]);
  // Coded keys are no keystrokes, so the stroke count stays.
  NoteStep(Strokes);
}

// The template's body is in this file, so other files can link only the index types named here.
template void ScriptSession::Code<std::int8_t>(const std::int8_t*, std::size_t, std::int8_t*);
template void ScriptSession::Code<std::int64_t>(const std::int64_t*, std::size_t, std::int8_t*);

std::string ScriptSession::Tape() {
  const Lock lock(Mutex);
  return Cp1250ToUtf8(Session.Tape());
}

std::array<int, kReelCount> ScriptSession::Positions() {
  const Lock lock(Mutex);
  return Session.Machine().Positions();
}

void ScriptSession::SetPositions(const std::array<int, kReelCount>& positions) {
  // All ten positions are checked before the first reel moves, so a bad one changes nothing.
  for (const int position : positions) {
    if (position < 0 || position >= kContacts) {
      throw Fault(FaultKind::Setting, "a reel position is 0 to 29, not " + std::to_string(position));
    }
  }
  const Lock lock(Mutex);
  for (int n = 1; n <= kReelCount; ++n) Session.SetReelPosition(n, positions[static_cast<std::size_t>(n - 1)]);
  NoteStep(Strokes);
}

int ScriptSession::GroupCount() {
  const Lock lock(Mutex);
  return Session.Printer().GetGroupCount();
}

int ScriptSession::LetterCount() {
  const Lock lock(Mutex);
  return Session.Printer().GetLetterCount();
}

TKeySettings ScriptSession::Key() {
  const Lock lock(Mutex);
  return Session.Key();
}

TKeySettings ScriptSession::StartKey() {
  const Lock lock(Mutex);
  TKeySettings key = Session.Key();
  // Wiring and the rest come from the reels as they stand; only the positions go back to the key's
  // start.
  key.positions = Session.KeyStart();
  return key;
}

void ScriptSession::ApplyKey(const TKeySettings& key) {
  const Lock lock(Mutex);
  Session.ApplyKey(key);
  NoteStep(Strokes);
}

TMachineModes ScriptSession::Modes() {
  const Lock lock(Mutex);
  return Session.Modes();
}

void ScriptSession::SetModes(const TMachineModes& modes) {
  const Lock lock(Mutex);
  Session.SetModes(modes);
  NoteStep(Strokes);
}

std::optional<nlohmann::ordered_json> ScriptSession::Trace() {
  const Lock lock(Mutex);
  const std::optional<StrokeRecord> last = Session.LastStroke();
  if (!last) return std::nullopt;
  // Number, record and positions are read under one lock, so they belong to the same moment.
  return StrokeJson(static_cast<int>(Strokes), *last, Session.Machine().Positions());
}

void ScriptSession::RotorPhase() {
  const Lock lock(Mutex);
  Session.RotorPhase();
  NoteStep(Strokes);
}

void ScriptSession::ClearTape() {
  const Lock lock(Mutex);
  // Clearing the tape is a step for undo but no keystroke, so it is noted with an unchanged count.
  Session.ClearTape();
  NoteStep(Strokes);
}

void ScriptSession::ResetCounters() {
  const Lock lock(Mutex);
  Session.ResetCounters();
  NoteStep(Strokes);
}

}  // namespace t406::python
