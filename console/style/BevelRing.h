#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace t406 {

/// One one-pixel ring of a bevel on the edge of `r`: the top and left edges in
/// `topLeft`, the bottom and right edges in `bottomRight`. Caps and reel tiles build
/// their raised and lowered frames from two such rings.
void PaintBevelRing(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight);

}  // namespace t406
