#include "PictureFile.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace t406 {
namespace {

QString WritePng(QSaveFile& file, QSize size, qreal pixelRatio, const PicturePainter& paint) {
  QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), size));
  }
  if (!image.save(&file, "PNG")) return file.errorString().isEmpty() ? QStringLiteral("the PNG could not be written") : file.errorString();
  return {};
}

QString WriteSvg(QSaveFile& file, QSize size, const PicturePainter& paint) {
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(size);
  svg.setResolution(96);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(QStringLiteral("Signal Path"));
  QPainter painter;
  if (!painter.begin(&svg)) return QStringLiteral("the SVG could not be started");
  paint(painter, QRectF(QPointF(0, 0), size));
  painter.end();
  if (file.error() != QFileDevice::NoError) return file.errorString();
  return {};
}

}  // namespace

bool IsSvgName(const QString& path) { return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }

QString SavePicture(const QString& path, QSize size, qreal pixelRatio, const PicturePainter& paint) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const QString failure = IsSvgName(path) ? WriteSvg(file, size, paint) : WritePng(file, size, pixelRatio, paint);
  if (!failure.isEmpty()) {
    file.cancelWriting();
    return failure;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace t406
