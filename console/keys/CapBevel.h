#pragma once

#include <QRect>

class QPainter;
class QPalette;

namespace t406 {

/// Paints a cap's button face in the palette's button colour with a two-pixel bevel:
/// raised while the cap is up, sunken while it is down.
void PaintCapBevel(QPainter& painter, const QRect& rect, bool down, const QPalette& palette);

}  // namespace t406
