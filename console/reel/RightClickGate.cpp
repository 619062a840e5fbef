#include "RightClickGate.h"

namespace t406 {

void TRightClickGate::Press() { Current = State::Pressed; }

bool TRightClickGate::ContextMenu() {
  if (Current == State::Pressed) Current = State::ActedOnRequest;
  return true;
}

bool TRightClickGate::Release() {
  // The request between press and release has already served this click.
  const bool served = Current == State::ActedOnRequest;
  Current = State::Idle;
  return !served;
}

}  // namespace t406
