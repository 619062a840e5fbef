#include "Expectation.h"

#include "MachineFacts.h"

namespace t406::monkey {

void Expectation::Record(const ReplayEvent& event) {
  FEvents.push_back(event);
  FModel.Apply(event);
}

bool Expectation::CapLive(int tag) const { return LiveInRow(FModel.EnableRow(), tag); }

void Expectation::KeyDown(int qtKey, int tag) { FHeld = HeldKey{qtKey, tag, CapLive(tag)}; }

void Expectation::KeyUp() {
  if (FHeld && FHeld->capDown && CapLive(FHeld->tag)) Record(ReplayEvent::Stroke(FHeld->tag));
  FHeld.reset();
}

}  // namespace t406::monkey
