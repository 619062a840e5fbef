#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

#include "KeyCapPlace.h"

class QPainter;

namespace t406 {

/// The colours of the cap pictures.
namespace capcolours {
inline const QColor kWhiteFace{255, 255, 255};
inline const QColor kLightCyanFace{204, 255, 255};
inline const QColor kLeftLegend{0, 204, 255};
inline const QColor kRightLegend{255, 0, 0};
inline const QColor kShiftKeyLegend{0, 0, 0};
inline const QColor kSpaceBar{76, 76, 76};
}  // namespace capcolours

/// The picture's size in logical pixels: 41 x 41, the space bar's 301 x 57.
QSize KeyCapPictureSize(const TKeyCap& cap);

/// Paints the cap's picture with its top left at the painter's origin: the square face
/// with its four legends inside a one-pixel transparent border, or the dark rounded bar
/// of the space bar on a transparent ground.
void PaintKeyCapPicture(QPainter& painter, const TKeyCap& cap);

/// The picture rendered at the device pixel ratio, transparent where the cap's own face
/// shows through.
QPixmap RenderKeyCapPicture(const TKeyCap& cap, qreal devicePixelRatio);

}  // namespace t406
