#include "CapBevel.h"

#include <QPainter>
#include <QPalette>

namespace t406 {
namespace {

// One ring of the bevel: the top and left edges in one colour, bottom and right in another.
void PaintRing(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

}  // namespace

void PaintCapBevel(QPainter& painter, const QRect& rect, bool down, const QPalette& palette) {
  painter.fillRect(rect, palette.color(QPalette::Button));
  const QRect outer = rect;
  const QRect inner = rect.adjusted(1, 1, -1, -1);
  if (down) {
    PaintRing(painter, outer, palette.color(QPalette::Shadow), palette.color(QPalette::Light));
    PaintRing(painter, inner, palette.color(QPalette::Dark), palette.color(QPalette::Midlight));
  } else {
    PaintRing(painter, outer, palette.color(QPalette::Light), palette.color(QPalette::Shadow));
    PaintRing(painter, inner, palette.color(QPalette::Midlight), palette.color(QPalette::Dark));
  }
}

}  // namespace t406
