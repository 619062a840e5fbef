#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <functional>

class QPainter;

namespace t406 {

/// What a raster picture would otherwise draw again at every keystroke, drawn once: each
/// text as a small image, the part of the machine that never changes, each reel type's
/// letters as a strip (any position is one copy from it) and each reel header. Kept by the
/// view, so that a keystroke's repaint costs a few copies instead of hundreds of text
/// layouts.
class TPictureCache {
 public:
  /// What an image shows: its kind and up to three numbers that tell its kind's images
  /// apart (a reel type, a position, a side).
  enum class Kind { Layer, Strip, Positions, Header, PassDisc, Arrow, Pin };
  struct ImageKey {
    Kind kind = Kind::Layer;
    int a = 0;
    int b = 0;
    int c = 0;
    bool operator==(const ImageKey&) const = default;
  };

  /// A text in a font and colour at a device pixel ratio.
  QPixmap Stamp(const QString& text, const QFont& font, const QColor& colour, qreal ratio);
  /// An opaque image of `size` logical pixels (RGB32), on `ground`, which
  /// `paint` draws once per key, size and ratio.
  QImage Image(ImageKey key, QSizeF size, qreal ratio, const QColor& ground,
                      const std::function<void(QPainter&)>& paint);

  /// A small picture of `size` logical pixels on a transparent ground (premultiplied
  /// ARGB32), which `paint` draws once per key, size and ratio: a mark drawn over others.
  QImage Sprite(ImageKey key, QSizeF size, qreal ratio, const std::function<void(QPainter&)>& paint);

  /// The smallest rectangle of a cached image that holds every pixel other than `ground`:
  /// where the image's content lies. Found once per image.
  QRect InkBox(const QImage& image, QRgb ground);

  /// What tells two stamps apart.
  struct StampKey {
    QString text;
    QFont font;
    QRgb colour;
    qreal ratio;
    bool operator==(const StampKey&) const = default;
  };
  /// What tells two images apart: the key, the size in device pixels and the ratio.
  struct SizedKey {
    ImageKey key;
    QSize pixels;
    int percent;
    bool operator==(const SizedKey&) const = default;
  };

 private:
  QImage Made(ImageKey key, QSizeF size, qreal ratio, QImage::Format format, const QColor& ground,
              const std::function<void(QPainter&)>& paint);

  QHash<StampKey, QPixmap> FStamps;
  QHash<SizedKey, QImage> FImages;
  QHash<qint64, QRect> FInkBoxes;
};

size_t qHash(const TPictureCache::StampKey& key, size_t seed = 0);
size_t qHash(const TPictureCache::SizedKey& key, size_t seed = 0);

}  // namespace t406
