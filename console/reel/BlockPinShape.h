#pragma once

#include <QWidget>

namespace t406 {

/// The marker of a set pin beside a letter window: a filled rounded rectangle.
class TBlockPinShape : public QWidget {
  Q_OBJECT

 public:
  explicit TBlockPinShape(QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace t406
