#include "PictureFile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "AtomicFile.h"

namespace t406 {
namespace {

/// The picture as PNG bytes, or empty when it could not be encoded.
QByteArray Png(QSize size, qreal pixelRatio, const PicturePainter& paint) {
  QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), size));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

/// The picture as SVG bytes, or empty when it could not be drawn.
QByteArray Svg(QSize size, const PicturePainter& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setResolution(96);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(QStringLiteral("Signal Path"));
  QPainter painter;
  if (!painter.begin(&svg)) return {};
  paint(painter, QRectF(QPointF(0, 0), size));
  painter.end();
  return bytes;
}

}  // namespace

bool IsSvgName(const QString& path) { return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }

// The picture is made whole in memory first, so the file is written by the one writer
// that sees every failed write and keeps the old file when one fails.
QString SavePicture(const QString& path, QSize size, qreal pixelRatio, const PicturePainter& paint) {
  const bool svg = IsSvgName(path);
  const QByteArray bytes = svg ? Svg(size, paint) : Png(size, pixelRatio, paint);
  if (bytes.isEmpty()) return svg ? QStringLiteral("the SVG could not be drawn") : QStringLiteral("the PNG could not be made");
  return WriteFileAtomically(path, bytes);
}

}  // namespace t406
