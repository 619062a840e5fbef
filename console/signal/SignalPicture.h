#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>

#include "PictureCache.h"
#include "SignalRoad.h"

class QPainter;

namespace t406 {

/// The colour of pass n (1, 2, ...): eight colours that cycle, told apart by the pass
/// numbers beside them.
QColor PassColour(int number);

/// The colour of the picture's paper, under everything else.
QColor SignalPaper();

/// Whether the road runs along loop-back wires (the picture then has a lane for them).
bool HasLoopBacks(const SignalRoad& road);

/// The format of the raster picture and its parts: opaque, 32 bits a pixel, which a
/// screen takes as a plain copy.
inline constexpr QImage::Format kSignalPictureFormat = QImage::Format_RGB32;

/// Paints the picture of a keystroke's road filling `area`; without a road, a note that the
/// next keystroke will show. Into a 32-bit image (or a window's backing store of one) with
/// a cache the picture is a raster one, copied from the cache and drawn partly by hand;
/// anything else (SVG) gets every shape painted and its text as text.
void PaintSignalPicture(QPainter& painter, const QRectF& area, const SignalRoad* road, TPictureCache* cache = nullptr);

/// The picture of a coded keystroke with contacts is the machine (with its reels as the
/// keystroke met them) and over it the road, which can be painted apart: the machine...
void PaintSignalMachine(QPainter& painter, const QRectF& area, const SignalRoad& road, TPictureCache& cache);
/// ...in a raster picture of the machine only what changes with the reels that turned or
/// changed type or side since the machine it holds (bit n-1 for reel n)...
void PaintSignalReels(QPainter& painter, const QRectF& area, const SignalRoad& road, TPictureCache& cache,
                      unsigned turned, unsigned changed);
/// ...and the road over it; a raster road only within `clip` (device pixels, the whole
/// picture when null), to which the caller clips the painter.
void PaintSignalRoad(QPainter& painter, const QRectF& area, const SignalRoad& road, TPictureCache& cache,
                     const QRect& clip = QRect());

}  // namespace t406
