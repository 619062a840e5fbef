/*
 * Fills four one-pixel strips; the bottom and right ones come last, so they cover the bottom-left
 * and top-right corner pixels.
 */
#include "BevelRing.h"

#include <QPainter>

namespace t406 {

void PaintBevelRing(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

}  // namespace t406
