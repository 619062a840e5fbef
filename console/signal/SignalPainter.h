#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <functional>
#include <utility>

#include "PictureCache.h"
#include "SignalLayout.h"
#include "SignalRoad.h"

class QPainter;

namespace t406 {

class TSignalRaster;

/// The picture's paper, under everything else, and its ink.
inline const QColor kSignalPaper{0xF4, 0xF3, 0xEF};
inline const QColor kSignalInk{0x20, 0x20, 0x20};

/// The fonts of one picture size, made once per paint.
struct TPictureFonts {
  explicit TPictureFonts(const TSignalLayout& layout);
  QFont number, letter, title, position, setting, chain, pass;
};

/// Paints the signal-path picture shape by shape with QPainter: the machine (its columns,
/// contacts, reels and headers) and over it the road (lit contacts, wires, pass numbers,
/// the two ends, the stepping). On its own it paints every shape, its text as text, as an
/// SVG takes it. With a raster attached (SetRaster) the machine is put together from the
/// raster's cache and the road's many small shapes are drawn by the raster by hand.
class TSignalPainter {
 public:
  /// Paints `road` (none: a note that the next keystroke will show) filling `area`.
  TSignalPainter(QPainter& painter, const QRectF& area, const SignalRoad* road);

  /// The raster side that takes over the machine and the small shapes; null for none.
  void SetRaster(TSignalRaster* raster) { FRaster = raster; }

  /// The whole picture.
  void Paint();
  /// The machine alone, as the reels stood when the keystroke met them.
  void PaintMachine();
  /// What the road draws over the machine: the wires, the passes, the ends, the stepping.
  void PaintOver();

  // What the raster asks of the picture, to fill the images of its cache.

  QPainter& Painter() const { return FPainter; }
  const TSignalLayout& Layout() const { return FLayout; }
  const SignalRoad& Road() const { return *FRoad; }
  /// Device pixels a logical pixel.
  qreal Ratio() const { return FRatio; }
  /// What never changes from one keystroke to the next, `origin` (logical pixels) at the
  /// painter's top left.
  void PaintUnchanging(QPainter& painter, QPointF origin);
  /// Row `row` of a column's labels: a keyboard contact, a plate contact, or the letter a
  /// reel (at its position) carries there, red where it is the reel's type letter.
  void PaintLabel(QPainter& painter, const QRectF& cell, int column, const RoadReel* reel, int row);
  /// A reel's header below its title: its position letter, its type letter and its side.
  void PaintReelSettings(QPainter& painter, const QRectF& box, const RoadReel& reel);
  /// The part of a column's header that PaintReelSettings fills.
  QRectF HeaderSettingsBox(int column) const;

 private:
  void PaintNote(const QString& text);
  void PaintBandNote(const QString& text);
  void Text(const QRectF& box, Qt::Alignment alignment, const QString& text, const QFont& font, const QColor& colour);
  void TextOn(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text, const QFont& font,
              const QColor& colour);
  void PaintPlain();
  void PaintCapFrame(QPainter& painter, const QRectF& box) const;
  QRectF TitleBox(int column) const;
  void PaintReel(int n);
  QPen ThinPen(const QColor& colour) const;
  qreal RoadWidth() const;
  QPen RoadPen(int number) const;
  std::pair<QPointF, QPointF> StopPoints(const RoadPass& pass, const RoadStop& stop) const;
  void PaintPass(const RoadPass& pass);
  void LightCell(const QRectF& cell, int number);
  void PaintRoad(const QVector<QPointF>& points, int number);
  void PaintLoopBack(const RoadPass& pass);
  void PaintPassNumber(const RoadPass& pass);
  void Mark(TPictureCache::ImageKey key, const QRectF& box, const std::function<void(QPainter&)>& paint);
  void PaintReflection();
  void PaintCapBox(const QRectF& box, const QString& caption, const QString& text, bool framed);
  void PaintEnds();
  void PaintStepping();
  void PaintArrow(const QRectF& box, TDirection direction);

  QPainter& FPainter;
  const SignalRoad* FRoad;
  TSignalLayout FLayout;
  qreal FRatio;
  TPictureFonts FFonts;
  TSignalRaster* FRaster = nullptr;
};

}  // namespace t406
