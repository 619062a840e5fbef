/*
 * Paints the signal picture whole or in layers, the machine first and the road over it. Each entry
 * point builds a paint object for one call, which adds the raster side if there is a cache and the
 * painter's target allows it, and otherwise leaves every shape to QPainter.
 */
#include "SignalPicture.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <optional>

#include "SignalPainter.h"
#include "SignalRaster.h"

namespace t406 {
namespace {

constexpr std::array<QRgb, 8> kPassColours{0x1F5FBF, 0xD9730D, 0x2E8B3E, 0xB0309A,
                                           0x138A8A, 0x8B5A2B, 0x6A3FB5, 0x7F7F00};

// One paint of the picture: its painter, and with a cache and an image to paint into by
// hand (within `clip`, device pixels, where the caller clips the painter too; the whole
// image when null) its raster side.
class TPicturePaint {
 public:
  TPicturePaint(QPainter& painter, const QRectF& area, const SignalRoad* road, TPictureCache* cache,
                const QRect& clip = QRect())
      : Picture(painter, area, road) {
    QImage* image = cache != nullptr ? TSignalRaster::Target(painter) : nullptr;
    // Pixels written by hand bypass the painter's clipping, so a clipped painter without a `clip`
    // to match gets shapes only.
    if (image == nullptr || (clip.isNull() && painter.hasClipping())) return;
    Raster.emplace(Picture, *cache, *image, clip.isNull() ? image->rect() : clip);
    Picture.SetRaster(&*Raster);
  }
  // Picture points to Raster and Raster is built on Picture, so a copy would still refer to the
  // first object.
  TPicturePaint(const TPicturePaint&) = delete;
  TPicturePaint& operator=(const TPicturePaint&) = delete;

  TSignalPainter Picture;
  std::optional<TSignalRaster> Raster;
};

}  // namespace

QColor PassColour(int number) {
  // Pass 1 takes index 0 and pass 9 wraps round to it; 0 or less also gets the first colour.
  return QColor(kPassColours[static_cast<std::size_t>(std::max(0, number - 1)) % kPassColours.size()]);
}

QColor SignalPaper() { return kSignalPaper; }

bool HasLoopBacks(const SignalRoad& road) {
  // Row 0 is a real loop-back; only a negative row means none.
  return std::any_of(road.passes.begin(), road.passes.end(), [](const RoadPass& pass) { return pass.loopToRow >= 0; });
}

void PaintSignalPicture(QPainter& painter, const QRectF& area, const SignalRoad* road, TPictureCache* cache) {
  TPicturePaint(painter, area, road, cache).Picture.Paint();
}

void PaintSignalMachine(QPainter& painter, const QRectF& area, const SignalRoad& road, TPictureCache& cache) {
  TPicturePaint(painter, area, &road, &cache).Picture.PaintMachine();
}

void PaintSignalReels(QPainter& painter, const QRectF& area, const SignalRoad& road, TPictureCache& cache,
                      unsigned turned, unsigned changed) {
  TPicturePaint paint(painter, area, &road, &cache);
  if (paint.Raster) {
    paint.Raster->PaintReels(turned, changed);
  } else {
    // Shapes cannot be renewed reel by reel here, so the whole machine is painted and both masks
    // are ignored.
    paint.Picture.PaintMachine();
  }
}

void PaintSignalRoad(QPainter& painter, const QRectF& area, const SignalRoad& road, TPictureCache& cache,
                     const QRect& clip) {
  TPicturePaint(painter, area, &road, &cache, clip).Picture.PaintOver();
}

}  // namespace t406
