#pragma once

#include <QByteArray>
#include <QImage>

class QPainter;

namespace t406 {

/// Paints the desktop and menu icon into the square (0, 0, side, side): the front of the
/// machine, a window of reels with the red index line across their current letters above
/// rows of key caps. Small sides get fewer reels and caps, snapped to whole pixels, so
/// that each one stays visible.
void PaintDesktopIcon(QPainter& painter, int side);

/// The icon as a side x side picture with a transparent background.
QImage DesktopIconImage(int side);

/// The icon as a scalable picture (SVG), painted by PaintDesktopIcon at full detail.
QByteArray DesktopIconSvg();

}  // namespace t406
