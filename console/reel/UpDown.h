#pragma once

#include <QTimer>
#include <QWidget>

namespace t406 {

/// The arrow of an up/down control: btNext is the top arrow (toward the maximum),
/// btPrev the bottom one.
enum TUDBtnType { btNext, btPrev };

/// A vertical up/down control: two stacked arrow buttons and no edit field. An arrow
/// moves the position by one within the range, wrapping at either end when wrap is on,
/// and then reports the click. A held arrow repeats; with arrow keys on, the Up and
/// Down keys act as the top and bottom arrows while the control has the focus.
class TUpDown : public QWidget {
  Q_OBJECT

 public:
  explicit TUpDown(QWidget* parent = nullptr);

  int Min() const { return FMin; }
  int Max() const { return FMax; }
  /// Sets the range; the position is brought into it.
  void SetRange(int min, int max);
  int Position() const { return FPosition; }
  /// Shows a position set by program, brought into the range; reports no click.
  void SetPosition(int position);
  bool Wrap() const { return FWrap; }
  void SetWrap(bool wrap) { FWrap = wrap; }
  bool ArrowKeys() const { return FArrowKeys; }
  void SetArrowKeys(bool arrowKeys) { FArrowKeys = arrowKeys; }

  /// One press of an arrow as the operator gives it: move, wrap, then Click.
  void PressArrow(TUDBtnType button);
  /// The area of an arrow button inside the control.
  QRect ArrowRect(TUDBtnType button) const;

  QSize sizeHint() const override;

 signals:
  /// An arrow moved the position (already changed when this is sent).
  void Click(TUDBtnType button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void PaintArrow(QPainter& painter, TUDBtnType button) const;
  void RepeatHeldArrow();
  void ReleaseArrow();

  int FMin = 0;
  int FMax = 100;
  int FPosition = 0;
  bool FWrap = false;
  bool FArrowKeys = true;
  bool FHeld = false;
  bool FHeldUnderMouse = false;
  TUDBtnType FHeldArrow = btNext;
  QTimer FRepeat;
};

}  // namespace t406
