#include "SignalRaster.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <span>

#include "ReelLook.h"

namespace t406 {
namespace {

bool Level(QPointF a, QPointF b) { return std::abs(a.y() - b.y()) < 0.01; }

// Where a text of `size` stands in `box` for the alignments the picture uses.
QPointF AlignedIn(const QRectF& box, QSizeF size, Qt::Alignment alignment) {
  qreal x = box.left() + (box.width() - size.width()) / 2;
  if (alignment.testFlag(Qt::AlignRight)) x = box.right() - size.width();
  return {x, box.top() + (box.height() - size.height()) / 2};
}

}  // namespace

QImage* TSignalRaster::Target(QPainter& painter) {
  QPaintDevice* device = painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  if (painter.deviceTransform().type() > QTransform::TxScale) return nullptr;
  // An image shared with another would be copied by the first pixel written by hand, the
  // painter still painting the first.
  auto* image = static_cast<QImage*>(device);
  return TRasterInk::Takes(*image) && image->isDetached() ? image : nullptr;
}

TSignalRaster::TSignalRaster(TSignalPainter& picture, TPictureCache& cache, QImage& image, const QRect& clip)
    : FPicture(picture), FCache(cache), FInk(image, clip) {}

void TSignalRaster::PaintMachine() {
  TReelPlaces places = ReelPlaces();
  PaintMachine({FInk.Bounds()}, places);
}

// The raster machine within parts of the picture (device pixels), put together from the
// cache: of each reel that reaches into a part its letters from the strip of its type,
// its position cell and its header (fetched when first needed); around them the
// unchanging layer.
void TSignalRaster::PaintMachine(const std::vector<QRect>& parts, TReelPlaces& places) {
  const QImage layer = Layer();
  TCovered covered;
  for (const QRect& part : parts) {
    const QRect r = part.intersected(FInk.Bounds());
    if (r.isEmpty()) continue;
    covered.count = 0;
    for (TReelPlace& place : places) {
      if (r.left() > place.right || r.right() < place.left) continue;
      if (place.strip.isNull()) FetchImages(place);
      PaintReelPart(place, r, covered);
    }
    CopyAround(layer, r, covered);
  }
}

// The unchanging layer, with each reel's frame on its body's device pixels.
QImage TSignalRaster::Layer() {
  const TSignalLayout& l = FPicture.Layout();
  return FCache.Image({TPictureCache::Kind::Layer, l.LaneHeight() > 0}, l.Area().size(), FPicture.Ratio(), kSignalPaper,
                      [this, &l](QPainter& painter) {
                        FPicture.PaintUnchanging(painter, l.Area().topLeft());
                        auto& image = *static_cast<QImage*>(painter.device());
                        TRasterInk frames(image, image.rect());
                        const QPoint origin = Device(l.Area()).topLeft();
                        const QRgb ink = kSignalInk.rgb();
                        for (const TReelPlace& place : ReelPlaces()) {
                          const QRect b = place.body.translated(-origin);
                          const int w = FrameWidth();
                          frames.Fill({b.left(), b.top(), b.width(), w}, ink);
                          frames.Fill({b.left(), b.bottom() + 1 - w, b.width(), w}, ink);
                          frames.Fill({b.left(), b.top(), w, b.height()}, ink);
                          frames.Fill({b.right() + 1 - w, b.top(), w, b.height()}, ink);
                        }
                      });
}

// Copies the layer into `r` except where the rectangles `covered` lie (within r, apart),
// band by band between their tops and bottoms.
void TSignalRaster::CopyAround(const QImage& layer, const QRect& r, TCovered& covered) {
  if (covered.count == 0) return FInk.Copy(layer, r, r.topLeft());
  const auto rects = std::span(covered.rects.data(), covered.count);
  std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
  std::array<int, 2 * 3 * kReelCount + 2> cuts{r.top(), r.bottom() + 1};
  std::size_t count = 2;
  for (const QRect& c : rects) {
    cuts[count++] = c.top();
    cuts[count++] = c.bottom() + 1;
  }
  std::sort(cuts.begin(), cuts.begin() + count);
  count = static_cast<std::size_t>(std::unique(cuts.begin(), cuts.begin() + count) - cuts.begin());
  for (std::size_t i = 1; i < count; ++i) {
    const int top = cuts[i - 1];
    const int height = cuts[i] - top;
    int x = r.left();
    for (const QRect& c : rects) {
      if (c.top() > top || c.bottom() < top) continue;
      if (c.left() > x) FInk.Copy(layer, {x, top, c.left() - x, height}, {x, top});
      x = std::max(x, c.right() + 1);
    }
    if (x <= r.right()) FInk.Copy(layer, {x, top, r.right() + 1 - x, height}, {x, top});
  }
}

void TSignalRaster::PaintReels(unsigned turned, unsigned changed) {
  std::vector<QRect> parts;
  TReelPlaces places = ReelPlaces();
  for (int n = 1; n <= kReelCount; ++n) {
    TReelPlace& place = places[n - 1];
    if ((changed >> (n - 1) & 1) != 0) {
      parts.push_back(place.body);
      parts.push_back(place.header);
      continue;
    }
    if ((turned >> (n - 1) & 1) == 0) continue;
    // The strips' ink boxes stand for every position; the header is small.
    FetchImages(place);
    const QRect letters = FCache.InkBox(place.strip, kReelPositionBackground.rgb());
    parts.push_back(QRect(letters.left() - FrameWidth() + place.inside.left(), place.letters.top(), letters.width(),
                          place.letters.height()));
    const QRect position = FCache.InkBox(place.positions, kCentreWindowBackground.rgb());
    parts.push_back(QRect(position.left() + place.cell.left(), place.cell.top(), position.width(), place.cell.height()));
    parts.push_back(place.header);
  }
  PaintMachine(parts, places);
}

void TSignalRaster::Text(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text,
                         const QFont& font, const QColor& colour) {
  const QPixmap stamp = FCache.Stamp(text, font, colour, FPicture.Ratio());
  painter.drawPixmap(OnPixel(AlignedIn(box, stamp.deviceIndependentSize(), alignment)), stamp);
}

void TSignalRaster::Mark(TPictureCache::ImageKey key, const QRectF& box, const std::function<void(QPainter&)>& paint) {
  FPicture.Painter().drawImage(OnPixel(box.topLeft()), FCache.Sprite(key, box.size(), FPicture.Ratio(), paint));
}

void TSignalRaster::Tint(const QRectF& cell, QRgb colour, int alpha) { FInk.Tint(Device(cell), colour, alpha); }

void TSignalRaster::Road(const QVector<QPointF>& points, QRgb colour, qreal width) {
  const qreal finer = std::max(1.0, std::round(width * FPicture.Ratio()) - 1);
  const QTransform toDevice = FPicture.Painter().deviceTransform();
  for (qsizetype i = 1; i < points.size(); ++i) {
    const QPointF a = points[i - 1];
    const QPointF b = points[i];
    if (Level(a, b)) {
      FInk.Fill(Device(QRectF(std::min(a.x(), b.x()), a.y() - width / 2, std::abs(b.x() - a.x()), width)), colour);
    } else {
      FInk.Run(toDevice.map(a), toDevice.map(b), finer, colour);
    }
  }
}

// A part of the picture (logical pixels) in device pixels, its edges on whole pixels.
QRect TSignalRaster::Device(const QRectF& part) const {
  const QRectF d = FPicture.Painter().deviceTransform().mapRect(part);
  return {QPoint(qRound(d.left()), qRound(d.top())), QPoint(qRound(d.right()) - 1, qRound(d.bottom()) - 1)};
}

// A point on the device's pixel grid: a copy lands on whole pixels.
QPointF TSignalRaster::OnPixel(QPointF at) const {
  const qreal ratio = FPicture.Ratio();
  return {std::round(at.x() * ratio) / ratio, std::round(at.y() * ratio) / ratio};
}

// A reel's frame: one logical pixel, on whole device pixels.
int TSignalRaster::FrameWidth() const { return std::max(1, qRound(FPicture.Ratio())); }

TSignalRaster::TReelPlaces TSignalRaster::ReelPlaces() const {
  const TSignalLayout& l = FPicture.Layout();
  const qreal ratio = FPicture.Ratio();
  TReelPlaces places;
  for (int n = 1; n <= kReelCount; ++n) {
    TReelPlace& place = places[n - 1];
    place.reel = &FPicture.Road().reels[n - 1];
    place.column = ReelColumn(n);
    place.body = Device(l.Body(place.column));
    place.inside = place.body.adjusted(FrameWidth(), FrameWidth(), -FrameWidth(), -FrameWidth());
    place.cell = Device(l.Cell(place.column, 0)).intersected(place.inside);
    place.letters = place.inside.adjusted(0, place.cell.height(), 0, 0);
    const QRectF box = FPicture.HeaderSettingsBox(place.column);
    place.header = QRect(Device(box).topLeft(), (box.size() * ratio).toSize());
    place.left = std::min(place.body.left(), place.header.left());
    place.right = std::max(place.body.right(), place.header.right());
  }
  return places;
}

void TSignalRaster::FetchImages(TReelPlace& place) {
  place.strip = Strip(place);
  place.positions = Positions(place);
  const RoadReel& reel = *place.reel;
  const QSizeF size = QSizeF(place.header.size()) / FPicture.Ratio();
  place.settings =
      FCache.Image({TPictureCache::Kind::Header, reel.position, reel.type, reel.side}, size, FPicture.Ratio(), kSignalPaper,
                   [&](QPainter& painter) { FPicture.PaintReelSettings(painter, QRectF(QPointF(0, 0), size), reel); });
}

// The part of a raster reel's letters, position cell and header within `r`, noted in
// `covered`. The strip of the reel's type holds its letters twice from position 0, so
// that any position is one copy; the position strip holds each letter as its position
// cell shows it.
void TSignalRaster::PaintReelPart(const TReelPlace& place, const QRect& r, TCovered& covered) {
  const int position = place.reel->position;
  const QRect letters = place.letters.intersected(r);
  if (!letters.isEmpty()) {
    const QPoint from(FrameWidth(), qRound(position * FPicture.Layout().RowHeight() * FPicture.Ratio()) + FrameWidth());
    FInk.Copy(place.strip, letters.translated(from - place.inside.topLeft()), letters.topLeft());
    covered.Add(letters);
  }
  const QRect cell = place.cell.intersected(r);
  if (!cell.isEmpty()) {
    const QPoint from(0, position * place.cell.height());
    FInk.Copy(place.positions, cell.translated(from - place.cell.topLeft()), cell.topLeft());
    covered.Add(cell);
  }
  const QRect header = place.header.intersected(r);
  if (!header.isEmpty()) {
    FInk.Copy(place.settings, header.translated(-place.header.topLeft()), header.topLeft());
    covered.Add(header);
  }
}

QImage TSignalRaster::Strip(const TReelPlace& place) {
  const qreal width = place.body.width() / FPicture.Ratio();
  const qreal row = FPicture.Layout().RowHeight();
  RoadReel atZero = *place.reel;
  atZero.position = 0;
  return FCache.Image({TPictureCache::Kind::Strip, atZero.type}, QSizeF(width, 2 * kContacts * row), FPicture.Ratio(),
                      kReelPositionBackground, [&](QPainter& painter) {
                        for (int r = 0; r < 2 * kContacts; ++r) {
                          FPicture.PaintLabel(painter, QRectF(0, r * row, width, row), place.column, &atZero,
                                              r % kContacts);
                        }
                      });
}

QImage TSignalRaster::Positions(const TReelPlace& place) {
  const QSizeF cell = QSizeF(place.cell.size()) / FPicture.Ratio();
  RoadReel atZero = *place.reel;
  atZero.position = 0;
  return FCache.Image({TPictureCache::Kind::Positions, atZero.type}, QSizeF(cell.width(), kContacts * cell.height()),
                      FPicture.Ratio(), kCentreWindowBackground, [&](QPainter& painter) {
                        for (int rim = 0; rim < kContacts; ++rim) {
                          FPicture.PaintLabel(painter, QRectF(QPointF(0, rim * cell.height()), cell), place.column,
                                              &atZero, rim);
                        }
                      });
}

}  // namespace t406
