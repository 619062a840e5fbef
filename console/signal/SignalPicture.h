#pragma once

#include <QColor>
#include <QRectF>

#include "SignalRoad.h"

class QPainter;

namespace t406 {

/// The colour of pass n (1, 2, ...): eight colours that cycle, told apart by the pass
/// numbers beside them.
QColor PassColour(int number);

/// Whether the road runs along loop-back wires (the picture then has a lane for them).
bool HasLoopBacks(const SignalRoad& road);

/// Paints the picture of a keystroke's road filling `area`; without a road, a note that the
/// next keystroke will show.
void PaintSignalPicture(QPainter& painter, const QRectF& area, const SignalRoad* road);

}  // namespace t406
