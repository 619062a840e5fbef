#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "CipherReel.h"
#include "ReelFacePlaces.h"
#include "ReelObserver.h"
#include "RightClickGate.h"
#include "TileBevel.h"
#include "UpDown.h"

class QLabel;

namespace t406 {

class TBlockPinShape;
class TReelComboBox;

/// One reel as the operator sees and handles it. The position view shows seven letter
/// windows around the reel's position (the centre one highlighted), a pin marker beside
/// each window whose pin is set, and an up/down control that turns the reel; the
/// settings view shows the five settings boxes. A right click switches between them.
///
/// The face shows a reel that the machine owns and writes the operator's choices back
/// into it. The reel must outlive its face: the face detaches itself when destroyed.
/// Every child carries its field name as its object name ("CipherViews[3]",
/// "BlockPinShapes[0]", "UpDownButton", "CBoxReelName", ...).
class TCipherReelView : public QWidget, public ReelObserver {
  Q_OBJECT

 public:
  static constexpr int kRows = reelface::kRows;
  static constexpr int kMinWidth = reelface::kMinWidth;
  static constexpr int kBoxGap = reelface::kBoxGap;
  static constexpr int kCipherViewWidth = reelface::kCipherViewWidth;
  static constexpr int kPinLeft = reelface::kPinLeft;
  static constexpr int kPinWidth = reelface::kPinWidth;
  static constexpr int kPinHeight = reelface::kPinHeight;
  static constexpr int kUpDownLeft = reelface::kUpDownLeft;

  using Windows = std::array<QLabel*, kRows>;
  using Markers = std::array<TBlockPinShape*, kRows>;
  using Boxes = std::array<TReelComboBox*, 5>;

  /// Builds the face of `reel` at 60 x 250 in the position view and attaches it.
  explicit TCipherReelView(TCipherReel& reel, QWidget* parent = nullptr);
  ~TCipherReelView() override;

  TCipherReel& Reel() const { return FReel; }
  /// The letter windows, top to bottom; window 3 is the centre.
  const Windows& CipherViews() const { return FCipherViews; }
  /// The pin markers, top to bottom, one beside each letter window.
  const Markers& BlockPinShapes() const { return FBlockPinShapes; }
  TUpDown* UpDownButton() const { return FUpDownButton; }
  TReelComboBox* CBoxReelName() const { return FCBoxReelName; }
  TReelComboBox* CBoxMazeModulName() const { return FCBoxMazeModulName; }
  TReelComboBox* CBoxMazeModulSide() const { return FCBoxMazeModulSide; }
  TReelComboBox* CBoxOuterRimShift() const { return FCBoxOuterRimShift; }
  TReelComboBox* CBoxWiringMazeShift() const { return FCBoxWiringMazeShift; }
  /// The five settings boxes, top to bottom.
  Boxes SettingsBoxes() const;
  /// False while the position view is shown, true while the settings view is.
  bool GetShowSettings() const { return FShowSettings; }

  /// Names the reel and its controls for screen readers after its number 1..10: "Reel 3",
  /// "Reel 3 position", "Reel 3 type", "Reel 3 maze type", "Reel 3 maze side",
  /// "Reel 3 rim shift", "Reel 3 maze shift".
  void SetReelNumber(int number);
  /// The position the up/down shows, 0..29.
  int ShownPosition() const;
  /// The position as a screen reader reads it: the centre letter and its number ("Г, 3").
  QString PositionText() const;
  /// What marks the letter window of a row (0 top): "current position" for the centre,
  /// "type letter" for the reel's own type letter, "pin" where a pin is set.
  QString LetterDescription(int row) const;
  /// Turns the reel to a position 0..29 at the operator's request, as the arrows do;
  /// another value changes nothing.
  void TurnTo(int position);

  /// The reel's background: one colour for the position view, another for settings.
  QColor GetColor() const;

  TBevelKind GetBevelKind() const { return FBevelKind; }
  /// A tile frame moves the children in by its width; the layout still takes the outer
  /// size, so the frame covers a pixel or two of the last row and the up/down.
  void SetBevelKind(TBevelKind kind);

  // What the reel tells its face.
  void Mirror(ReelControl control, int value) override;
  void UpdateReelCiphers() override;
  void UpdateBlockPins() override;

  /// Shows in `window` the letter at `offset` from the position, red when it is `mark`.
  void UpdateCipher(QLabel* window, int offset, const QString& mark);
  /// Shows `marker` when the pin at `offset` from the position is set and the position
  /// view is shown; hides it otherwise.
  void UpdateBlockPin(TBlockPinShape* marker, int offset);
  /// Shows the children of the current view, its background and pins. A focus inside the
  /// reel stays in it: it moves to the first control of the view now shown.
  void UpdateVisibility();
  /// Raises a width below the minimum and lays the children out for the size; the
  /// height is never changed.
  void AdjustSize(int& width, int& height);
  /// Moves and sizes the reel after adjusting the size.
  void SetBounds(int left, int top, int width, int height);

  // The operator's actions.
  /// The up/down turned: the reel takes the position it shows.
  void UpDownClick(TUDBtnType button);
  void OnChangeReel();
  void OnChangeMazeModul();
  void OnChangeMazeModulSide();
  void OnChangeOuterRimShift();
  void OnChangeWiringMazeShift();

 signals:
  /// The operator turned the reel by its arrows or changed one of its settings.
  void ChangedByOperator();

 public:
  /// A button released on a letter window, the up/down or the reel's surface: the right
  /// button switches the view.
  void LabelOnMouseUp(Qt::MouseButton button);
  /// A context-menu request on a pin marker or settings box switches the view; no menu
  /// ever opens.
  void CBoxContextPopup();
  /// Both shift boxes show whether the two shifts are equal, red while they differ and
  /// white when they match, as after the operator's choice (a key applied through the
  /// reel's writers leaves the boxes' colours as they were).
  void ShowShiftColours();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  TBlockPinShape* CreateBlockPinShape(int row);
  QLabel* CreateCipherView(int row, bool highlighted);
  TUpDown* CreateUpDownButton();
  TReelComboBox* CreateCBoxReelName();
  TReelComboBox* CreateCBoxMazeModulName();
  TReelComboBox* CreateCBoxMazeModulSide();
  TReelComboBox* CreateCBoxOuterRimShift();
  TReelComboBox* CreateCBoxWiringMazeShift();
  TReelComboBox* CreateLetterBox(const char* name, int items, const char* hint, void (TCipherReelView::*handler)());
  /// Names the box, gives it its font, list length and hint, and has the operator's
  /// choice raise `handler`.
  TReelComboBox* SetUpSettingsBox(TReelComboBox* box, const char* name, const QFont& font, const char* hint,
                                  void (TCipherReelView::*handler)());
  void WatchRightClicks(QWidget* child);
  /// Runs a handler of the operator's act in the guard; tells when it moved or reset the reel.
  void RunOperatorAction(const std::function<void()>& handler);
  bool FilterMouseButton(QEvent* event);
  bool FilterContextMenu(QEvent* event);
  void ToggleView();
  /// What a settings box's item stands for and what its choice refreshes besides the
  /// reel's arrays and letters.
  struct BoxChoice {
    int firstValue = 0;         ///< the value of item 0
    bool shiftColours = false;  ///< the choice is a shift: recolour both shift boxes
    bool pins = false;          ///< the pin markers are shown anew
  };
  /// The operator chose an item of `box`: store it with `store`, then rebuild the reel
  /// and refresh its face as `choice` says.
  void TakeChoice(TReelComboBox* box, void (TCipherReel::*store)(int), BoxChoice choice);
  /// Both shift boxes show whether the two shifts are equal, the one that changed first.
  void RecolourShiftBoxes(TReelComboBox* changed);
  void AnnouncePosition();
  QPoint ClientOrigin() const;

  TCipherReel& FReel;
  Markers FBlockPinShapes{};
  Windows FCipherViews{};
  TUpDown* FUpDownButton = nullptr;
  TReelComboBox* FCBoxReelName = nullptr;
  TReelComboBox* FCBoxMazeModulName = nullptr;
  TReelComboBox* FCBoxMazeModulSide = nullptr;
  TReelComboBox* FCBoxOuterRimShift = nullptr;
  TReelComboBox* FCBoxWiringMazeShift = nullptr;
  TTileBevel* FBevel = nullptr;
  TBevelKind FBevelKind = bkNone;
  bool FShowSettings = false;
  TRightClickGate FRightClick;
  int FAnnouncedPosition = 0;
};

}  // namespace t406
