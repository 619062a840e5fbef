#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTcpSocket>
#include <deque>
#include <memory>
#include <string>

#include "Expectation.h"
#include "MessageBoxes.h"
#include "TForm1TestAccess.h"
#include "MonkeyRandom.h"
#include "OperatorHands.h"
#include "WindowChecks.h"

class QRadioButton;
class QWidget;

namespace t406 {
class TReelComboBox;
class TUpDown;
}  // namespace t406

namespace t406::monkey {

/// The operator's random actions on the window. Each action works the window through its
/// mouse and keys and tells the expectation what the machine and the printer must see.
class MonkeyActions {
 public:
  MonkeyActions(TForm1& form, Expectation& expected, MonkeyRandom& random);
  ~MonkeyActions();

  /// Performs one random action; what it did, for the log.
  std::string Act();
  /// A finding that an action made itself (the link, a settings list), if any.
  Finding TakeFinding();

 private:
  using Action = bool (MonkeyActions::*)();
  struct Weighted {
    int weight;
    Action action;
  };

  // Each action returns false when it cannot be done in the present state.
  bool ClickCap();
  bool ClickCapReleaseOutside();
  bool OtherButtonOnCap();
  bool ClickPage();
  bool TapMappedKey();
  bool TapUnmappedKey();
  bool HoldKey();
  bool RepeatHeldKey();
  bool ReleaseHeldKey();
  bool ChooseSelectorItem();
  bool ChooseBoxItem();
  bool TurnUpDown();
  bool RightClickReel();
  bool WheelOverReel();
  bool RotorPhase();
  bool ClickCounter();
  bool MoveFocus();
  bool SocketRead();
  bool TypeClipboard();
  bool Undo();
  bool ClearTape();
  bool ResetAndUndo();

  static const std::array<Weighted, 22>& Actions();
  TCipherReelView* Reel(int n) const;
  /// The reel (1..10) whose face holds widget, or 0.
  int ReelOf(const QWidget* widget) const;
  int RandomReel(bool settingsFace);
  /// After an unmapped key: the control that had the focus may have moved (a radio
  /// item, a settings box, an up/down), as the operator then sees it.
  void FollowFocusedControl(QWidget* focused);
  void FollowRadioGroup(const QRadioButton* item);
  void FollowUpDown(int n, const TUpDown& upDown);
  void FollowBox(int n, const TReelComboBox& box);
  void PressMappedKey(int index, bool shifted);
  void FocusBackOnWindow();
  bool ConnectLink();
  /// Works an entry of the tape's menu; false when it is disabled.
  bool TriggerTapeMenu(const char* name);
  /// The window's question: answered as the action planned, or a finding.
  bool Answer(const MessageBoxRequest& box);
  void Note(std::string text) { FNote = std::move(text); }

  TForm1& FForm;
  TForm1TestAccess FParts;
  Expectation& FExpected;
  MonkeyRandom& FRandom;
  OperatorHands FHands;
  std::string FNote;
  Finding FFinding;
  std::unique_ptr<QTcpSocket> FLinkClient;
  std::deque<bool> FAnswers;  ///< the answers to the questions the action expects
  MessageBoxAnswerer FPreviousAnswerer;
  qint64 FLinkRead = 0;
};

}  // namespace t406::monkey
