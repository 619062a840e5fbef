#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QRectF>

#include <functional>

#include "SignalRoad.h"

class QPainter;

namespace t406 {

/// The colour of pass n (1, 2, ...): eight colours that cycle, told apart by the pass
/// numbers beside them.
QColor PassColour(int number);

/// Whether the road runs along loop-back wires (the picture then has a lane for them).
bool HasLoopBacks(const SignalRoad& road);

/// What a raster picture would otherwise draw again at every keystroke, drawn once: each
/// text as a small image, the part of the machine that never changes, and each reel
/// type's letters as a strip (any position is one copy from it). Kept by the view, so
/// that a keystroke's repaint costs a few copies instead of hundreds of text layouts.
class TPictureCache {
 public:
  /// A text in a font and colour at a device pixel ratio.
  const QPixmap& Stamp(const QString& text, const QFont& font, const QColor& colour, qreal ratio);
  /// An image of `size` logical pixels on an opaque ground (so that it is copied, not
  /// blended), which `paint` draws once per key and size.
  const QPixmap& Image(const QString& key, QSizeF size, qreal ratio, const QColor& ground,
                       const std::function<void(QPainter&)>& paint);

 /// What tells two stamps apart.
  struct StampKey {
    QString text;
    QFont font;
    QRgb colour;
    qreal ratio;
    bool operator==(const StampKey&) const = default;
  };

 private:
  QHash<StampKey, QPixmap> FStamps;
  QHash<QString, QPixmap> FImages;
};

size_t qHash(const TPictureCache::StampKey& key, size_t seed = 0);

/// Paints the picture of a keystroke's road filling `area`; without a road, a note that the
/// next keystroke will show. A cache serves raster painting; vector output (SVG) keeps its
/// text as text and takes none.
void PaintSignalPicture(QPainter& painter, const QRectF& area, const SignalRoad* road, TPictureCache* cache = nullptr);

}  // namespace t406
