#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "PictureCache.h"
#include "RasterInk.h"
#include "SignalPainter.h"

class QPainter;

namespace t406 {

/// The raster side of a signal-path picture painted into a 32-bit image: the machine put
/// together in device pixels from the cache (the unchanging layer, each reel type's strip
/// of letters, its position cells and its header), and the road's many small shapes drawn
/// by hand (lit contacts, runs, level bars) or copied from the cache (texts, marks). The
/// picture's painter paints the cache's images and hands its small shapes over.
class TSignalRaster {
 public:
  /// The image `painter` paints into if hand-made drawing may go there too (a 32-bit
  /// image no other shares, not turned), else null: everything is then painted.
  static QImage* Target(QPainter& painter);

  /// Draws for `picture` into `image` within `clip` (device pixels); `picture`, `cache`
  /// and `image` outlive this.
  TSignalRaster(TSignalPainter& picture, TPictureCache& cache, QImage& image, const QRect& clip);

  /// The machine within the whole clip.
  void PaintMachine();
  /// The reels that turned (bit n-1 for reel n) or changed type or side painted again:
  /// for a reel that only turned, the band of its letters, its position letter and its
  /// header; for one of another type or side, its whole body and header.
  void PaintReels(unsigned turned, unsigned changed);

  // The small shapes the painter hands over.

  /// One line of text as a stamp laid out once for every picture that shows it.
  void Text(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text, const QFont& font,
            const QColor& colour);
  /// A mark from the cache (a mark of one key and size looks the same wherever it stands).
  void Mark(TPictureCache::ImageKey key, const QRectF& box, const std::function<void(QPainter&)>& paint);
  /// A contact's cell washed with a pass colour at `alpha`.
  void Tint(const QRectF& cell, QRgb colour, int alpha);
  /// The road through `points` (logical pixels), `width` wide: level runs as bars, slanted
  /// ones (the wiring inside a reel) as smoothed runs a little finer.
  void Road(const QVector<QPointF>& points, QRgb colour, qreal width);

 private:
  // A raster reel in device pixels: its body with a frame a logical pixel wide, inside it
  // the position cell at the top and the other letters under it; its header's settings.
  struct TReelPlace {
    const RoadReel* reel = nullptr;
    int column = 0;
    QRect body;
    QRect inside;
    QRect cell;     ///< the position cell, the top of the inside
    QRect letters;  ///< the rest of the inside
    QRect header;
    int left = 0, right = 0;  ///< the body's and the header's pixel columns together
    QImage strip, positions, settings;  ///< from the cache, once fetched
  };
  using TReelPlaces = std::array<TReelPlace, kReelCount>;

  // The parts of reels a part of the picture holds: three of each reel at most (letters,
  // position cell, header).
  struct TCovered {
    std::array<QRect, 3 * kReelCount> rects;
    std::size_t count = 0;
    void Add(const QRect& rect) { rects.at(count++) = rect; }
  };

  void PaintMachine(const std::vector<QRect>& parts, TReelPlaces& places);
  QImage Layer();
  void CopyAround(const QImage& layer, const QRect& r, TCovered& covered);
  QRect Device(const QRectF& part) const;
  QPointF OnPixel(QPointF at) const;
  int FrameWidth() const;
  TReelPlaces ReelPlaces() const;
  void FetchImages(TReelPlace& place);
  void PaintReelPart(const TReelPlace& place, const QRect& r, TCovered& covered);
  QImage Strip(const TReelPlace& place);
  QImage Positions(const TReelPlace& place);

  TSignalPainter& FPicture;
  TPictureCache& FCache;
  TRasterInk FInk;
};

}  // namespace t406
