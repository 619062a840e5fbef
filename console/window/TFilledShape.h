#pragma once

#include <QColor>
#include <QWidget>

namespace t406 {

/// A filled rectangle without outline that reports a press of any mouse button; the red
/// one beneath the letter counter frames it.
class TFilledShape : public QWidget {
  Q_OBJECT

 public:
  explicit TFilledShape(const QColor& fill, QWidget* parent = nullptr);

 signals:
  /// Any mouse button went down on the shape.
  void mousePressed(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QColor FillColour;
};

}  // namespace t406
