#include "BlockPinShape.h"

#include <QPainter>
#include <algorithm>

#include "ReelLook.h"

namespace t406 {

TBlockPinShape::TBlockPinShape(QWidget* parent) : QWidget(parent) {}

QSize TBlockPinShape::sizeHint() const { return {13, 14}; }

void TBlockPinShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kPinOutline, 1));
  painter.setBrush(kPinFill);
  // A one-pixel outline drawn on pixel centres stays sharp; the corners round by an
  // eighth of the shorter side.
  const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = std::min(width(), height()) / 8.0;
  painter.drawRoundedRect(outline, radius, radius);
}

}  // namespace t406
