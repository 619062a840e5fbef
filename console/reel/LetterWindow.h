#pragma once

#include <QLabel>

namespace t406 {

/// A letter window of a reel: a label of plain text at its top-left corner (moved down as
/// far as the tallest reel letter needs to show whole, see ReelLetterDrop), without
/// frame, margin or indent, on a background it fills in one colour.
///
/// It paints a picture of its letter, drawn the way the label draws it the first time
/// that letter is shown in that ink and look, and shared with every window of the same
/// look. A step of the reels then blits pictures instead of laying out and drawing
/// text in seven windows per reel. The fonts are sized in pixels, so a picture drawn
/// at the window's pixel ratio matches the label's own drawing.
class TLetterWindow : public QLabel {
  Q_OBJECT

 public:
  explicit TLetterWindow(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap Picture() const;
  QPixmap Draw(const QColor& background) const;
};

}  // namespace t406
