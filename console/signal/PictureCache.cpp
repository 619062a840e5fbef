#include "PictureCache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "CipherMachine.h"

namespace t406 {
namespace {

// At most this many stamps are kept: a window resized again and again makes new ones at
// every size.
constexpr qsizetype kMostStamps = 4000;
// The images of one size: the two unchanging layers, the letter and position strips of
// ten reel types (of two widths, as reels fall on the pixels) and the headers of reels
// met so far (30 positions, 10 types, 2 sides at most); a window resized again and again
// starts them anew now and then. And the marks: pass discs, arrows, a pin.
constexpr qsizetype kMostImages = 2 + 4 * kReelCount + kContacts * kReelCount * 2 + 64 + 16;

}  // namespace

size_t qHash(const TPictureCache::StampKey& key, size_t seed) {
  return qHashMulti(seed, key.text, key.font, key.colour, key.ratio);
}

size_t qHash(const TPictureCache::SizedKey& key, size_t seed) {
  return qHashMulti(seed, static_cast<int>(key.key.kind), key.key.a, key.key.b, key.key.c, key.pixels.width(),
                    key.pixels.height(), key.percent);
}

QPixmap TPictureCache::Stamp(const QString& text, const QFont& font, const QColor& colour, qreal ratio) {
  const StampKey key{text, font, colour.rgba(), ratio};
  const auto found = FStamps.constFind(key);
  if (found != FStamps.constEnd()) return *found;
  if (FStamps.size() >= kMostStamps) FStamps.clear();
  const QFontMetricsF metrics(font);
  const QSizeF size(std::ceil(metrics.horizontalAdvance(text)) + 2, std::ceil(metrics.height()));
  QPixmap stamp((size * ratio).toSize());
  stamp.setDevicePixelRatio(ratio);
  stamp.fill(Qt::transparent);
  QPainter painter(&stamp);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(QPointF(1, metrics.ascent()), text);
  painter.end();
  return *FStamps.insert(key, stamp);
}

QImage TPictureCache::Image(ImageKey key, QSizeF size, qreal ratio, const QColor& ground,
                           const std::function<void(QPainter&)>& paint) {
  return Made(key, size, ratio, QImage::Format_RGB32, ground, paint);
}

QImage TPictureCache::Sprite(ImageKey key, QSizeF size, qreal ratio, const std::function<void(QPainter&)>& paint) {
  return Made(key, size, ratio, QImage::Format_ARGB32_Premultiplied, Qt::transparent, paint);
}

QImage TPictureCache::Made(ImageKey key, QSizeF size, qreal ratio, QImage::Format format, const QColor& ground,
                           const std::function<void(QPainter&)>& paint) {
  const SizedKey sized{key, (size * ratio).toSize(), qRound(ratio * 100)};
  const auto found = FImages.constFind(sized);
  if (found != FImages.constEnd()) return *found;
  if (FImages.size() >= kMostImages) {
    FImages.clear();
    FInkBoxes.clear();
  }
  QImage image(sized.pixels, format);
  image.setDevicePixelRatio(ratio);
  image.fill(ground);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  paint(painter);
  painter.end();
  return *FImages.insert(sized, image);
}

QRect TPictureCache::InkBox(const QImage& image, QRgb ground) {
  const auto found = FInkBoxes.constFind(image.cacheKey());
  if (found != FInkBoxes.constEnd()) return *found;
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  int left = pixels.width();
  int right = -1;
  int top = pixels.height();
  int bottom = -1;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) {
      if ((line[x] & 0xFFFFFFU) == (ground & 0xFFFFFFU)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  const QRect box = right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
  return *FInkBoxes.insert(image.cacheKey(), box);
}

}  // namespace t406
