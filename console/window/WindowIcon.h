#pragma once

#include <QIcon>

class QPainter;
class QRectF;

namespace t406 {

/// Paints the window icon into a square: a grey disc with a darker rim and a small dark
/// centre, scaled to the square.
void PaintDiscIcon(QPainter& painter, const QRectF& square);

/// The window icon; it paints the disc afresh at every size it is asked for.
QIcon WindowIcon();

}  // namespace t406
