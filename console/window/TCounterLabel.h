#pragma once

#include <QLabel>

namespace t406 {

/// A counter: a label that reports a press of any mouse button (the counters reset that
/// way) and tells screen readers its count.
class TCounterLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  /// Shows a count; a change is told to screen readers as the counter's new value.
  void ShowCount(const QString& count);

 signals:
  /// Any mouse button went down on the label.
  void mousePressed(Qt::MouseButton button);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace t406
