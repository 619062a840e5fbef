#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace t406 {

/// Paints a picture filling an area of logical pixels.
using PicturePainter = std::function<void(QPainter&, const QRectF&)>;

/// Whether a file name asks for SVG (it ends in ".svg", in any case); otherwise PNG.
bool IsSvgName(const QString& path);

/// Writes a picture of `size` logical pixels to `path`, whole or not at all (an existing
/// file stays as it was on failure): SVG for a ".svg" name, else PNG at `pixelRatio`
/// device pixels per logical pixel. Returns the reason of a failure, empty on success.
QString SavePicture(const QString& path, QSize size, qreal pixelRatio, const PicturePainter& paint);

}  // namespace t406
