#pragma once

namespace t406 {

/// Lets one right click act once, however it arrives: as a button release alone, as a
/// context-menu request alone (from the mouse or the keyboard), or as both, the request
/// coming between the press and the release as X11 and Wayland deliver it.
class TRightClickGate {
 public:
  /// The right button went down.
  void Press();
  /// A context-menu request arrived; true when it should act.
  bool ContextMenu();
  /// The right button came up; true when it should act.
  bool Release();

 private:
  enum class State { Idle, Pressed, ActedOnRequest };
  State Current = State::Idle;
};

}  // namespace t406
