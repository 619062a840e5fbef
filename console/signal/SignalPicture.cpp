#include "SignalPicture.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "Fonts.h"
#include "KeyCapPicture.h"
#include "RasterInk.h"
#include "ReelLetters.h"
#include "ReelLook.h"
#include "SignalLayout.h"

namespace t406 {
namespace {

constexpr std::array<QRgb, 8> kPassColours{0x1F5FBF, 0xD9730D, 0x2E8B3E, 0xB0309A,
                                           0x138A8A, 0x8B5A2B, 0x6A3FB5, 0x7F7F00};
const QColor kPaper{0xF4, 0xF3, 0xEF};
const QColor kInk{0x20, 0x20, 0x20};
const QColor kPlateColour{0x9A, 0x98, 0x94};
const QColor kHeldColour{0xE0, 0x10, 0x10};
// How strongly a lit contact's cell takes its pass colour (0..255).
constexpr int kLitAlpha = 70;

QFont Sans(qreal pixels, bool bold = false) {
  return FaceFontPixels(Face::MsSansSerif, std::max(7, static_cast<int>(pixels)), bold);
}

QFont Mono(qreal pixels, bool bold = false) {
  return FaceFontPixels(Face::Courier, std::max(7, static_cast<int>(pixels)), bold);
}

const QString& ReelAlphabet() {
  static const QString letters = QString::fromStdString(ReelLettersUtf8(0, kContacts - 1));
  return letters;
}

QString ColumnTitle(int column) {
  if (column == kKeyboardColumn) return QStringLiteral("keys");
  if (column == kEntryPlateColumn) return QStringLiteral("entry");
  if (column == kReflectorColumn) return QStringLiteral("refl.");
  return QString::number(2 + kReelCount - column);
}

bool IsReel(int column) { return column != kKeyboardColumn && column != kEntryPlateColumn && column != kReflectorColumn; }

bool Level(QPointF a, QPointF b) { return std::abs(a.y() - b.y()) < 0.01; }

// Where a text of `size` stands in `box` for the alignments the picture uses.
QPointF AlignedIn(const QRectF& box, QSizeF size, Qt::Alignment alignment) {
  qreal x = box.left() + (box.width() - size.width()) / 2;
  if (alignment.testFlag(Qt::AlignRight)) x = box.right() - size.width();
  return {x, box.top() + (box.height() - size.height()) / 2};
}

// The image a raster picture is drawn into by hand as well as by the painter (an image's
// own or a window's backing store), or null where the painter paints elsewhere or turned
// (everything is then painted).
QImage* RasterImage(QPainter& painter) {
  QPaintDevice* device = painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  if (painter.deviceTransform().type() > QTransform::TxScale) return nullptr;
  // An image shared with another would be copied by the first pixel written by hand, the
  // painter still painting the first.
  auto* image = static_cast<QImage*>(device);
  return TRasterInk::Takes(*image) && image->isDetached() ? image : nullptr;
}

// The fonts of one picture size, made once per paint.
struct PictureFonts {
  explicit PictureFonts(const TSignalLayout& l)
      : number(Sans(l.RowHeight() * 0.78)),
        letter(Mono(l.RowHeight() * 0.9, true)),
        title(Sans(std::min(l.Header(0).height() / 3 * 0.9, l.ColumnWidth() * 0.4), true)),
        position(Mono(l.Header(0).height() / 3 * 0.9, true)),
        setting(Sans(l.Header(0).height() / 3 * 0.75)),
        chain(Sans(std::min(l.Footer(0).height() * 0.3, l.ColumnWidth() * 0.3), true)),
        pass(Sans(std::clamp(l.RowHeight() * 0.7, 6.0, 14.0) * 1.2, true)) {}
  QFont number, letter, title, position, setting, chain, pass;
};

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

// Paints the picture, or one part of it. A raster picture (a cache and an image to paint
// into) copies what it can from the cache and draws the road's many small shapes by hand;
// any other device (SVG) gets everything painted, its text as text.
class TPicturePainter {
 public:
  // A raster painter draws by hand only within `clip` (device pixels; the whole image
  // when null), where the caller clips the painter too.
  TPicturePainter(QPainter& painter, const QRectF& area, const SignalRoad* road, TPictureCache* cache,
                  const QRect& clip = QRect())
      : P(painter),
        Road(road),
        // A coded key with no road (no contact) gets a band for its note.
        L(area, road != nullptr && HasLoopBacks(*road), road != nullptr && !road->plain && road->passes.empty()),
        Ratio(painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0),
        F(L) {
    QImage* image = cache != nullptr ? RasterImage(painter) : nullptr;
    if (image == nullptr || (clip.isNull() && painter.hasClipping())) return;
    Cache = cache;
    Raster.emplace(*image, clip.isNull() ? image->rect() : clip);
  }

  bool IsRaster() const { return Raster.has_value(); }

  // The whole picture.
  void Paint() {
    P.save();
    if (Road == nullptr || Road->plain) {
      P.setRenderHint(QPainter::Antialiasing);
      P.fillRect(L.Area(), kPaper);
      if (Road == nullptr) {
        PaintNote(QStringLiteral("Strike a key: its road through the reels shows here."));
      } else {
        PaintPlain();
      }
    } else {
      PaintMachine();
      PaintOver();
    }
    P.restore();
  }

  // The machine: what never changes from one keystroke to the next, then each reel as it
  // stood: its letters from its position, its header.
  void PaintMachine() {
    if (Raster) return PaintMachine({Raster->Bounds()});
    P.save();
    PaintUnchanging(P, QPointF());
    for (int n = 1; n <= kReelCount; ++n) PaintReel(n);
    P.restore();
  }

  // The raster machine within parts of the picture (device pixels), put together from
  // the cache: of each reel that reaches into a part its letters from the strip of its
  // type, its position cell and its header; around them the unchanging layer.
  void PaintMachine(const std::vector<QRect>& parts) {
    std::array<TReelPlace, kReelCount> places = ReelPlaces();
    PaintMachine(parts, places);
  }
  // The same with the reels' places already found (their images fetched or not).
  void PaintMachine(const std::vector<QRect>& parts, std::array<TReelPlace, kReelCount>& places) {
    const QImage layer = Layer();
    TCovered covered;
    for (const QRect& part : parts) {
      const QRect r = part.intersected(Raster->Bounds());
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
  QImage Layer() {
    return Cache->Image({TPictureCache::Kind::Layer, L.LaneHeight() > 0}, L.Area().size(), Ratio, kPaper,
                        [this](QPainter& painter) {
                          PaintUnchanging(painter, L.Area().topLeft());
                          auto& image = *static_cast<QImage*>(painter.device());
                          TRasterInk frames(image, image.rect());
                          const QPoint origin = Device(L.Area()).topLeft();
                          for (const TReelPlace& place : ReelPlaces()) {
                            const QRect b = place.body.translated(-origin);
                            const int w = FrameWidth();
                            frames.Fill({b.left(), b.top(), b.width(), w}, kInk.rgb());
                            frames.Fill({b.left(), b.bottom() + 1 - w, b.width(), w}, kInk.rgb());
                            frames.Fill({b.left(), b.top(), w, b.height()}, kInk.rgb());
                            frames.Fill({b.right() + 1 - w, b.top(), w, b.height()}, kInk.rgb());
                          }
                        });
  }

  // The parts of reels a part of the picture holds: three of each reel at most (letters,
  // position cell, header).
  struct TCovered {
    std::array<QRect, 3 * kReelCount> rects;
    std::size_t count = 0;
    void Add(const QRect& rect) { rects.at(count++) = rect; }
  };

  // Copies the layer into `r` except where the rectangles `covered` lie (within r, apart),
  // band by band between their tops and bottoms.
  void CopyAround(const QImage& layer, const QRect& r, TCovered& covered) {
    if (covered.count == 0) return Raster->Copy(layer, r, r.topLeft());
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
        if (c.left() > x) Raster->Copy(layer, {x, top, c.left() - x, height}, {x, top});
        x = std::max(x, c.right() + 1);
      }
      if (x <= r.right()) Raster->Copy(layer, {x, top, r.right() + 1 - x, height}, {x, top});
    }
  }

  // The reels that turned or changed type or side painted again: for a reel that only
  // turned, the band of its letters, its position letter and its header; for one of
  // another type or side, its whole body and header.
  void PaintReels(unsigned turned, unsigned changed) {
    std::vector<QRect> parts;
    std::array<TReelPlace, kReelCount> places = ReelPlaces();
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
      const QRect letters = Cache->InkBox(place.strip, kReelPositionBackground.rgb());
      parts.push_back(QRect(letters.left() - FrameWidth() + place.inside.left(), place.letters.top(), letters.width(),
                            place.letters.height()));
      const QRect position = Cache->InkBox(place.positions, kCentreWindowBackground.rgb());
      parts.push_back(QRect(position.left() + place.cell.left(), place.cell.top(), position.width(), place.cell.height()));
      parts.push_back(place.header);
    }
    PaintMachine(parts, places);
  }

  // What the road draws over the machine: the wires, the passes, the ends, the stepping.
  void PaintOver() {
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    PaintReflection();
    for (const RoadPass& pass : Road->passes) PaintPass(pass);
    PaintEnds();
    PaintStepping();
    if (Road->noContact) PaintBandNote(QStringLiteral("no contact: prints ") + QString::fromStdString(Road->printed));
    P.restore();
  }

 private:
  // A part of the picture (logical pixels) in device pixels, its edges on whole pixels.
  QRect Device(const QRectF& part) const {
    const QRectF d = P.deviceTransform().mapRect(part);
    return {QPoint(qRound(d.left()), qRound(d.top())), QPoint(qRound(d.right()) - 1, qRound(d.bottom()) - 1)};
  }

  void PaintNote(const QString& text) {
    P.setPen(kInk);
    P.setFont(Sans(std::clamp(L.Area().height() / 22, 12.0, 28.0), true));
    P.drawText(L.Area(), Qt::AlignCenter | Qt::TextWordWrap, text);
  }

  // A note in its own band, clear of the reels: one line as large as the band allows.
  void PaintBandNote(const QString& text) {
    P.setPen(kInk);
    P.setFont(Sans(std::min(L.NoteBox().height() * 0.6, 28.0), true));
    P.drawText(L.NoteBox(), Qt::AlignCenter, text);
  }

  // A point on the device's pixel grid: a copy lands on whole pixels.
  QPointF OnPixel(QPointF at) const { return {std::round(at.x() * Ratio) / Ratio, std::round(at.y() * Ratio) / Ratio}; }

  // One line of text, centred (or right-aligned) in a box: on a raster a stamp, which is
  // laid out once for every picture and image of the cache that shows it.
  void Text(const QRectF& box, Qt::Alignment alignment, const QString& text, const QFont& font, const QColor& colour) {
    TextOn(P, box, alignment, text, font, colour);
  }
  void TextOn(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text, const QFont& font,
              const QColor& colour) {
    if (!Raster) {
      painter.setFont(font);
      painter.setPen(colour);
      painter.drawText(box, alignment, text);
      return;
    }
    const QPixmap stamp = Cache->Stamp(text, font, colour, Ratio);
    painter.drawPixmap(OnPixel(AlignedIn(box, stamp.deviceIndependentSize(), alignment)), stamp);
  }

  void PaintPlain() {
    PaintCapBox(L.CapBox(), QStringLiteral("key"), QString::fromStdString(Road->cap), false);
    PaintCapBox(L.PrintedBox(), QStringLiteral("printed"), QString::fromStdString(Road->printed), false);
    P.setPen(QPen(PassColour(1), 3));
    const QPointF from(L.CapBox().center().x(), L.CapBox().bottom());
    const QPointF to(L.PrintedBox().center().x(), L.PrintedBox().top());
    P.drawLine(from, to);
    PaintNote(QStringLiteral("Plain text: the key is printed directly; no reel moves."));
  }

  void PaintUnchanging(QPainter& painter, QPointF origin) {
    painter.translate(-origin);
    painter.fillRect(L.Area(), kPaper);
    for (int column = 0; column < kRoadColumns; ++column) {
      const QRectF body = L.Body(column);
      const QColor fill =
          column == kKeyboardColumn ? capcolours::kWhiteFace : IsReel(column) ? kReelPositionBackground : kPlateColour;
      painter.fillRect(body, fill);
      painter.setPen(QPen(kInk, 1));
      painter.drawRect(body);
      painter.setFont(F.title);
      painter.drawText(TitleBox(column), Qt::AlignCenter, ColumnTitle(column));
      if (IsReel(column)) continue;
      for (int row = 0; row < kContacts; ++row) PaintLabel(painter, L.Cell(column, row), column, nullptr, row);
    }
    PaintCapFrame(painter, L.CapBox());
    PaintCapFrame(painter, L.PrintedBox());
    painter.translate(origin);
  }

  void PaintCapFrame(QPainter& painter, const QRectF& box) const {
    const qreal radius = box.width() * 0.08;
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(capcolours::kWhiteFace);
    painter.drawRoundedRect(box, radius, radius);
    painter.setBrush(Qt::NoBrush);
  }

  QRectF TitleBox(int column) const {
    const QRectF header = L.Header(column);
    return {header.left(), header.top(), header.width(), header.height() / 3};
  }

  // Row `row` of a column's labels: a keyboard contact, a plate contact, or the letter a
  // reel carries there, red where it is the reel's type letter.
  void PaintLabel(QPainter& painter, const QRectF& cell, int column, const RoadReel* reel, int row) {
    if (reel == nullptr) {
      const int contact = column == kKeyboardColumn ? row : PlateOfRow(row);
      return TextOn(painter, cell, Qt::AlignCenter, QString::number(contact), F.number, kInk);
    }
    const int rim = RimOfRow(row, reel->position);
    TextOn(painter, cell, Qt::AlignCenter, ReelAlphabet().at(rim), F.letter, rim == reel->type ? kTypeLetterColour : kInk);
  }

  // A reel's letters, its position letter in row 0 on the window's lighter ground, and
  // its header, painted shape by shape.
  void PaintReel(int n) {
    const int column = ReelColumn(n);
    const RoadReel& reel = Road->reels[n - 1];
    P.fillRect(L.Cell(column, 0), kCentreWindowBackground);
    for (int row = 0; row < kContacts; ++row) PaintLabel(P, L.Cell(column, row), column, &reel, row);
    PaintReelSettings(P, HeaderSettingsBox(column), reel);
  }

  QRectF HeaderSettingsBox(int column) const {
    const QRectF header = L.Header(column);
    const qreal line = header.height() / 3;
    return {header.left(), header.top() + line, header.width(), 2 * line};
  }


  // A reel's frame: one logical pixel, on whole device pixels.
  int FrameWidth() const { return std::max(1, qRound(Ratio)); }

  std::array<TReelPlace, kReelCount> ReelPlaces() const {
    std::array<TReelPlace, kReelCount> places;
    for (int n = 1; n <= kReelCount; ++n) {
      TReelPlace& place = places[n - 1];
      place.reel = &Road->reels[n - 1];
      place.column = ReelColumn(n);
      place.body = Device(L.Body(place.column));
      place.inside = place.body.adjusted(FrameWidth(), FrameWidth(), -FrameWidth(), -FrameWidth());
      place.cell = Device(L.Cell(place.column, 0)).intersected(place.inside);
      place.letters = place.inside.adjusted(0, place.cell.height(), 0, 0);
      const QRectF box = HeaderSettingsBox(place.column);
      place.header = QRect(Device(box).topLeft(), (box.size() * Ratio).toSize());
      place.left = std::min(place.body.left(), place.header.left());
      place.right = std::max(place.body.right(), place.header.right());
    }
    return places;
  }

  void FetchImages(TReelPlace& place) {
    place.strip = Strip(place);
    place.positions = Positions(place);
    const RoadReel& reel = *place.reel;
    const QSizeF size = QSizeF(place.header.size()) / Ratio;
    place.settings = Cache->Image({TPictureCache::Kind::Header, reel.position, reel.type, reel.side}, size, Ratio, kPaper,
                                  [&](QPainter& painter) { PaintReelSettings(painter, QRectF(QPointF(0, 0), size), reel); });
  }

  // The part of a raster reel's letters, position cell and header within `r`, noted in
  // `covered`. The strip of the reel's type holds its letters twice from position 0, so
  // that any position is one copy; the position strip holds each letter as its position
  // cell shows it.
  void PaintReelPart(const TReelPlace& place, const QRect& r, TCovered& covered) {
    const int position = place.reel->position;
    const QRect letters = place.letters.intersected(r);
    if (!letters.isEmpty()) {
      const QPoint from(FrameWidth(), qRound(position * L.RowHeight() * Ratio) + FrameWidth());
      Raster->Copy(place.strip, letters.translated(from - place.inside.topLeft()), letters.topLeft());
      covered.Add(letters);
    }
    const QRect cell = place.cell.intersected(r);
    if (!cell.isEmpty()) {
      const QPoint from(0, position * place.cell.height());
      Raster->Copy(place.positions, cell.translated(from - place.cell.topLeft()), cell.topLeft());
      covered.Add(cell);
    }
    const QRect header = place.header.intersected(r);
    if (!header.isEmpty()) {
      Raster->Copy(place.settings, header.translated(-place.header.topLeft()), header.topLeft());
      covered.Add(header);
    }
  }

  QImage Strip(const TReelPlace& place) {
    const qreal width = place.body.width() / Ratio;
    RoadReel atZero = *place.reel;
    atZero.position = 0;
    return Cache->Image({TPictureCache::Kind::Strip, atZero.type}, QSizeF(width, 2 * kContacts * L.RowHeight()), Ratio,
                        kReelPositionBackground, [&](QPainter& painter) {
                          for (int row = 0; row < 2 * kContacts; ++row) {
                            PaintLabel(painter, QRectF(0, row * L.RowHeight(), width, L.RowHeight()), place.column,
                                       &atZero, row % kContacts);
                          }
                        });
  }

  QImage Positions(const TReelPlace& place) {
    const QSizeF cell = QSizeF(place.cell.size()) / Ratio;
    RoadReel atZero = *place.reel;
    atZero.position = 0;
    return Cache->Image({TPictureCache::Kind::Positions, atZero.type}, QSizeF(cell.width(), kContacts * cell.height()),
                        Ratio, kCentreWindowBackground, [&](QPainter& painter) {
                          for (int rim = 0; rim < kContacts; ++rim) {
                            PaintLabel(painter, QRectF(QPointF(0, rim * cell.height()), cell), place.column, &atZero, rim);
                          }
                        });
  }

  void PaintReelSettings(QPainter& painter, const QRectF& box, const RoadReel& reel) {
    const qreal line = box.height() / 2;
    TextOn(painter, QRectF(box.left(), box.top(), box.width(), line), Qt::AlignCenter, ReelAlphabet().at(reel.position),
           F.position, kInk);
    const QRectF second(box.left(), box.top() + line, box.width(), line);
    TextOn(painter, second.adjusted(0, 0, -second.width() / 2, 0), Qt::AlignRight | Qt::AlignVCenter,
           ReelAlphabet().at(reel.type), F.setting, kTypeLetterColour);
    TextOn(painter, second.adjusted(second.width() / 2, 0, 0, 0), Qt::AlignCenter, QString::number(reel.side), F.setting,
           kInk);
  }

  // A line one logical pixel wide; on screen at 1x the quick one-pixel pen.
  QPen ThinPen(const QColor& colour) const {
    QPen pen(colour, Raster ? Ratio : 1.0);
    pen.setCosmetic(Raster.has_value());
    return pen;
  }

  qreal RoadWidth() const { return std::clamp(L.RowHeight() * 0.2, 1.5, 4.0); }

  QPen RoadPen(int number) const {
    QPen pen(PassColour(number), RoadWidth());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
  }

  // Where a pass arrives at a stop and where it leaves it: reels are crossed edge to edge
  // (inward from the left, back from the right), the keyboard and the plates at their middle.
  std::pair<QPointF, QPointF> StopPoints(const RoadPass& pass, const RoadStop& stop) const {
    if (!IsReel(stop.column)) return {L.Middle(stop.column, stop.enterRow), L.Middle(stop.column, stop.leaveRow)};
    if (pass.inward) return {L.LeftEdge(stop.column, stop.enterRow), L.RightEdge(stop.column, stop.leaveRow)};
    return {L.RightEdge(stop.column, stop.enterRow), L.LeftEdge(stop.column, stop.leaveRow)};
  }

  void PaintPass(const RoadPass& pass) {
    for (const RoadStop& stop : pass.stops) {
      LightCell(L.Cell(stop.column, stop.enterRow), pass.number);
      if (stop.leaveRow != stop.enterRow) LightCell(L.Cell(stop.column, stop.leaveRow), pass.number);
    }
    QVector<QPointF> points;
    for (const RoadStop& stop : pass.stops) {
      const auto [enter, leave] = StopPoints(pass, stop);
      points << enter << leave;
    }
    PaintRoad(points, pass.number);
    if (pass.loopToRow >= 0) PaintLoopBack(pass);
    PaintPassNumber(pass);
  }

  void LightCell(const QRectF& cell, int number) {
    if (Raster) return Raster->Tint(Device(cell), PassColour(number).rgb(), kLitAlpha);
    QColor lit = PassColour(number);
    lit.setAlpha(kLitAlpha);
    P.fillRect(cell, lit);
  }

  void PaintRoad(const QVector<QPointF>& points, int number) {
    if (Raster) return PaintRasterRoad(points, PassColour(number).rgb());
    P.setPen(RoadPen(number));
    P.setBrush(Qt::NoBrush);
    P.drawPolyline(points.data(), static_cast<int>(points.size()));
  }

  // On a raster the road is drawn by hand: level runs as bars, slanted ones (the wiring
  // inside a reel) as smoothed runs a little finer than the contacts between reels.
  void PaintRasterRoad(const QVector<QPointF>& points, QRgb colour) {
    const qreal width = RoadWidth();
    const qreal finer = std::max(1.0, std::round(width * Ratio) - 1);
    const QTransform toDevice = P.deviceTransform();
    for (qsizetype i = 1; i < points.size(); ++i) {
      const QPointF a = points[i - 1];
      const QPointF b = points[i];
      if (Level(a, b)) {
        Raster->Fill(Device(QRectF(std::min(a.x(), b.x()), a.y() - width / 2, std::abs(b.x() - a.x()), width)), colour);
      } else {
        Raster->Run(toDevice.map(a), toDevice.map(b), finer, colour);
      }
    }
  }

  // A loop-back wire runs from the reflector plate to the keyboard contacts (or back)
  // along the lane under the rows.
  void PaintLoopBack(const RoadPass& pass) {
    const qreal lane = L.LaneTop() + L.LaneHeight() * (0.2 + 0.6 * ((pass.number - 1) % 5) / 4.0);
    const QPointF reflector = L.Middle(kReflectorColumn, pass.inward ? pass.loopFromRow : pass.loopToRow);
    const QPointF keyboard = L.Middle(kKeyboardColumn, pass.inward ? pass.loopToRow : pass.loopFromRow);
    const qreal outside = L.ColumnWidth() * 0.35;
    QPainterPath wire;
    wire.moveTo(reflector);
    wire.lineTo(reflector.x() + outside, reflector.y());
    wire.lineTo(reflector.x() + outside, lane);
    wire.lineTo(keyboard.x() - outside, lane);
    wire.lineTo(keyboard.x() - outside, keyboard.y());
    wire.lineTo(keyboard);
    QPen pen = ThinPen(PassColour(pass.number));
    pen.setStyle(Qt::DashLine);
    P.setPen(pen);
    P.drawPath(wire);
  }

  void PaintPassNumber(const RoadPass& pass) {
    const RoadStop& first = pass.stops.front();
    const qreal radius = std::clamp(L.RowHeight() * 0.7, 6.0, 14.0);
    const QPointF at = L.Middle(first.column, first.enterRow) +
                       QPointF(pass.inward ? L.ColumnWidth() * 0.45 : -L.ColumnWidth() * 0.45, -radius * 0.6);
    const QRectF box(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
    Mark({TPictureCache::Kind::PassDisc, pass.number}, box, [&](QPainter& painter) {
      const QRectF disc(QPointF(0, 0), box.size());
      painter.setPen(Qt::NoPen);
      painter.setBrush(PassColour(pass.number));
      painter.drawEllipse(disc);
      painter.setFont(F.pass);
      painter.setPen(Qt::white);
      painter.drawText(disc, Qt::AlignCenter, QString::number(pass.number));
    });
  }

  // A small mark: on a raster one copy from the cache (a mark of the same key and size
  // looks the same wherever it stands), elsewhere painted in place.
  void Mark(TPictureCache::ImageKey key, const QRectF& box, const std::function<void(QPainter&)>& paint) {
    if (!Raster) {
      P.save();
      P.translate(box.topLeft());
      paint(P);
      P.restore();
      return;
    }
    P.drawImage(OnPixel(box.topLeft()), Cache->Sprite(key, box.size(), Ratio, paint));
  }

  void PaintReflection() {
    if (Road->reflectedFromRow < 0) return;
    const QPointF from = L.Middle(kReflectorColumn, Road->reflectedFromRow);
    const QPointF to = L.Middle(kReflectorColumn, Road->reflectedToRow);
    const qreal bulge = L.ColumnWidth() * 0.55;
    QPainterPath wire;
    wire.moveTo(from);
    wire.cubicTo(from + QPointF(bulge, 0), to + QPointF(bulge, 0), to);
    P.setPen(ThinPen(kInk));
    P.drawPath(wire);
  }

  // A large end: its frame (part of the machine's unchanging layer) and its legend.
  void PaintCapBox(const QRectF& box, const QString& caption, const QString& text, bool framed) {
    if (!framed) PaintCapFrame(P, box);
    const QRectF captionBox(box.left(), box.top(), box.width(), box.height() * 0.25);
    Text(captionBox, Qt::AlignCenter, caption, Sans(captionBox.height() * 0.6), kInk);
    const QRectF textBox(box.left(), captionBox.bottom(), box.width(), box.height() - captionBox.height());
    const bool word = text.size() > 1;
    const QFont font = Sans(word ? textBox.height() * 0.2 : std::min(textBox.height(), textBox.width()) * 0.7, true);
    if (word) {
      P.setFont(font);
      P.setPen(kInk);
      P.drawText(textBox, Qt::AlignCenter | Qt::TextWordWrap, text);
    } else {
      Text(textBox, Qt::AlignCenter, text.isEmpty() ? QStringLiteral("—") : text, font, kInk);
    }
  }

  void PaintEnds() {
    PaintCapBox(L.CapBox(), QStringLiteral("key"), QString::fromStdString(Road->cap), true);
    PaintCapBox(L.PrintedBox(), QStringLiteral("printed"), QString::fromStdString(Road->printed), true);
    if (Road->passes.empty()) return;
    const RoadPass& first = Road->passes.front();
    const RoadPass& last = Road->passes.back();
    PaintRoad({QPointF(L.CapBox().right(), L.CapBox().center().y()),
               L.Middle(kKeyboardColumn, first.stops.front().enterRow)},
              first.number);
    PaintRoad({L.Middle(kKeyboardColumn, last.stops.back().leaveRow),
               QPointF(L.PrintedBox().right(), L.PrintedBox().center().y())},
              last.number);
  }

  // Under each reel: an arrow the way it stepped; on the reel whose pin held a chain, that
  // pin marked at its row and the chain named.
  void PaintStepping() {
    for (int n = 1; n <= kReelCount; ++n) {
      const RoadReel& reel = Road->reels[n - 1];
      const int column = ReelColumn(n);
      const QRectF footer = L.Footer(column);
      if (reel.stepped) PaintArrow(QRectF(footer.left(), footer.top(), footer.width(), footer.height() / 2), reel.direction);
      if (reel.held == HeldChain::None) continue;
      const QRectF cell = L.Cell(column, reel.heldPinRow);
      const qreal size = std::max(4.0, L.RowHeight() * 0.6);
      const QRectF pin(L.Body(column).right() - size * 0.5, cell.center().y() - size / 2, size, size);
      Mark({TPictureCache::Kind::Pin}, pin.adjusted(-1, -1, 1, 1), [&](QPainter& painter) {
        painter.setPen(QPen(kInk, 1));
        painter.setBrush(kHeldColour);
        painter.drawRect(QRectF(QPointF(1, 1), pin.size()));
      });
      Text(QRectF(footer.left(), footer.center().y(), footer.width(), footer.height() / 2), Qt::AlignCenter,
           reel.held == HeldChain::Even ? QStringLiteral("even") : QStringLiteral("odd"), F.chain, kHeldColour);
    }
  }

  void PaintArrow(const QRectF& box, TDirection direction) {
    Mark({TPictureCache::Kind::Arrow, direction == pUp}, box, [&](QPainter& painter) {
      const qreal half = std::min(box.width(), box.height()) * 0.35;
      const QPointF c(box.width() / 2, box.height() / 2);
      const qreal tip = direction == pUp ? -half : half;
      const QPointF points[3] = {c + QPointF(0, tip), c + QPointF(-half, -tip), c + QPointF(half, -tip)};
      painter.setPen(Qt::NoPen);
      painter.setBrush(kInk);
      painter.drawPolygon(points, 3);
    });
  }

  QPainter& P;
  const SignalRoad* Road;
  TSignalLayout L;
  qreal Ratio;
  PictureFonts F;
  TPictureCache* Cache = nullptr;  ///< set for a raster picture only
  std::optional<TRasterInk> Raster;
};

}  // namespace

QColor PassColour(int number) {
  return QColor(kPassColours[static_cast<std::size_t>(std::max(0, number - 1)) % kPassColours.size()]);
}

QColor SignalPaper() { return kPaper; }

bool HasLoopBacks(const SignalRoad& road) {
  return std::any_of(road.passes.begin(), road.passes.end(), [](const RoadPass& pass) { return pass.loopToRow >= 0; });
}

void PaintSignalPicture(QPainter& painter, const QRectF& area, const SignalRoad* road, TPictureCache* cache) {
  TPicturePainter(painter, area, road, cache).Paint();
}

void PaintSignalMachine(QPainter& painter, const QRectF& area, const SignalRoad& road, TPictureCache& cache) {
  TPicturePainter(painter, area, &road, &cache).PaintMachine();
}

void PaintSignalReels(QPainter& painter, const QRectF& area, const SignalRoad& road, TPictureCache& cache,
                      unsigned turned, unsigned changed) {
  TPicturePainter picture(painter, area, &road, &cache);
  if (picture.IsRaster()) {
    picture.PaintReels(turned, changed);
  } else {
    picture.PaintMachine();
  }
}

void PaintSignalRoad(QPainter& painter, const QRectF& area, const SignalRoad& road, TPictureCache& cache,
                     const QRect& clip) {
  TPicturePainter(painter, area, &road, &cache, clip).PaintOver();
}

}  // namespace t406
