/*
 * Keeps a replay model in step with the recorded events and undoes by running them again, not by
 * reversing them. Record logs and applies each event and marks where steps begin; Undo cuts the
 * log at the last mark and replays the rest from FForgotten. BeginText and EndText must enclose a
 * typed text so that its strokes share one mark.
 */
#include "Expectation.h"

#include "MachineFacts.h"

namespace t406::monkey {

namespace {

bool IsStep(ReplayEvent::Kind kind) {
  using K = ReplayEvent::Kind;
  return kind == K::Stroke || kind == K::RotorPhase || kind == K::ResetCounters || kind == K::ClearTape;
}

/// What a mode, setting or position event can change: the selectors and every reel.
std::vector<int> Meaning(const ReplayModel& model) {
  std::vector<int> values;
  for (int s = 0; s < kSelectors; ++s) values.push_back(model.Item(static_cast<Selector>(s)));
  for (int n = 1; n <= kReelCount; ++n) {
    values.push_back(model.Machine().Reel(n).GetIndexActCipher());
    for (int r = 0; r < kReelSettings; ++r) values.push_back(model.Setting(n, static_cast<ReelSetting>(r)));
  }
  return values;
}

}  // namespace

void Expectation::Record(const ReplayEvent& event) {
  const bool step = IsStep(event.kind);
  if (step && !FInText) FStepStarts.push_back(FEvents.size());
  const std::vector<int> before = step ? std::vector<int>{} : Meaning(FModel);
  FEvents.push_back(event);
  FModel.Apply(event);
  // Values are compared, not kinds, so choosing the present item again keeps the history. After a
  // real change FForgotten becomes the new base for replay.
  if (!step && Meaning(FModel) != before) {
    FStepStarts.clear();
    FForgotten = FModel;
    FForgottenAt = FEvents.size();
  }
}

void Expectation::BeginText() {
  FStepStarts.push_back(FEvents.size());
  FInText = true;
}

void Expectation::EndText() {
  FInText = false;
  // A text that struck nothing is no step.
  if (!FStepStarts.empty() && FStepStarts.back() == FEvents.size()) FStepStarts.pop_back();
}

void Expectation::Undo() {
  if (FStepStarts.empty()) return;
  // With steps starting at events 4 and 6 of 8, events 6 and 7 go and 4 becomes the last start.
  FEvents.resize(FStepStarts.back());
  FStepStarts.pop_back();
  FModel = FForgotten;
  for (std::size_t i = FForgottenAt; i < FEvents.size(); ++i) FModel.Apply(FEvents[i]);
}

bool Expectation::CapLive(int tag) const { return LiveInRow(FModel.EnableRow(), tag); }

void Expectation::KeyDown(int qtKey, int tag) { FHeld = HeldKey{qtKey, tag, CapLive(tag)}; }

void Expectation::KeyUp() {
  if (FHeld && FHeld->capDown && CapLive(FHeld->tag)) Record(ReplayEvent::Stroke(FHeld->tag));
  FHeld.reset();
}

}  // namespace t406::monkey
