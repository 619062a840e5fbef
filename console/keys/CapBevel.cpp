/*
 * Fills the whole rectangle with the button colour first, then draws two nested rings over its
 * edge, swapping the light and dark shades when the cap is down.
 */
#include "CapBevel.h"

#include <QPainter>
#include <QPalette>

#include "BevelRing.h"

namespace t406 {

void PaintCapBevel(QPainter& painter, const QRect& rect, bool down, const QPalette& palette) {
  painter.fillRect(rect, palette.color(QPalette::Button));
  const QRect outer = rect;
  // One pixel in on every side, so the second ring lies inside the first and leaves it visible.
  const QRect inner = rect.adjusted(1, 1, -1, -1);
  if (down) {
    PaintBevelRing(painter, outer, palette.color(QPalette::Shadow), palette.color(QPalette::Light));
    PaintBevelRing(painter, inner, palette.color(QPalette::Dark), palette.color(QPalette::Midlight));
  } else {
    PaintBevelRing(painter, outer, palette.color(QPalette::Light), palette.color(QPalette::Shadow));
    PaintBevelRing(painter, inner, palette.color(QPalette::Midlight), palette.color(QPalette::Dark));
  }
}

}  // namespace t406
