#pragma once

#include <QLabel>

namespace t406 {

/// A label that reports a press of any mouse button: the counters reset that way.
class TCounterLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  /// Any mouse button went down on the label.
  void mousePressed(Qt::MouseButton button);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace t406
