#include "SignalPicture.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "Fonts.h"
#include "KeyCapPicture.h"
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

// At most this many stamps are kept: a window resized again and again makes new ones at
// every size.
constexpr qsizetype kMostStamps = 4000;
// The images of one size: the two unchanging layers, the letter strips of ten reel
// types and the headers of reels met so far (30 positions, 10 types, 2 sides at most);
// a window resized again and again starts them anew now and then.
constexpr qsizetype kMostImages = 2 + kReelCount + kContacts * kReelCount * 2 + 64;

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

// Where a text of `size` stands in `box` for the alignments the picture uses.
QPointF AlignedIn(const QRectF& box, QSizeF size, Qt::Alignment alignment) {
  qreal x = box.left() + (box.width() - size.width()) / 2;
  if (alignment.testFlag(Qt::AlignRight)) x = box.right() - size.width();
  return {x, box.top() + (box.height() - size.height()) / 2};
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

class TPicturePainter {
 public:
  TPicturePainter(QPainter& painter, const QRectF& area, const SignalRoad* road, TPictureCache* cache)
      : P(painter),
        Road(road),
        L(area, road != nullptr && HasLoopBacks(*road)),
        Cache(cache),
        Ratio(painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0),
        F(L) {}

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
      P.setRenderHint(QPainter::Antialiasing);
      PaintReflection();
      for (const RoadPass& pass : Road->passes) PaintPass(pass);
      PaintEnds();
      PaintStepping();
      if (Road->noContact) PaintNote(QStringLiteral("no contact: prints ") + QString::fromStdString(Road->printed));
    }
    P.restore();
  }

 private:
  void PaintNote(const QString& text) {
    P.setPen(kInk);
    P.setFont(Sans(std::clamp(L.Area().height() / 22, 12.0, 28.0), true));
    P.drawText(L.Area(), Qt::AlignCenter | Qt::TextWordWrap, text);
  }

  // One line of text, centred (or right-aligned) in a box: a stamp where there is a cache.
  void Text(const QRectF& box, Qt::Alignment alignment, const QString& text, const QFont& font, const QColor& colour) {
    if (Cache == nullptr) {
      P.setFont(font);
      P.setPen(colour);
      P.drawText(box, alignment, text);
      return;
    }
    const QPixmap& stamp = Cache->Stamp(text, font, colour, Ratio);
    P.drawPixmap(AlignedIn(box, stamp.deviceIndependentSize(), alignment), stamp);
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

  // The machine: what never changes from one keystroke to the next (one image where there
  // is a cache), then each reel as it stood: its letters from its position, its header.
  void PaintMachine() {
    if (Cache != nullptr) {
      const QString key = QStringLiteral("layer %1").arg(L.LaneHeight() > 0);
      P.drawPixmap(L.Area().topLeft(), Cache->Image(key, L.Area().size(), Ratio, kPaper, [this](QPainter& painter) {
        PaintUnchanging(painter, L.Area().topLeft());
      }));
    } else {
      PaintUnchanging(P, QPointF());
    }
    for (int n = 1; n <= kReelCount; ++n) PaintReel(n);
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
  void PaintLabel(QPainter& painter, const QRectF& cell, int column, const RoadReel* reel, int row) const {
    if (reel == nullptr) {
      painter.setFont(F.number);
      painter.setPen(kInk);
      painter.drawText(cell, Qt::AlignCenter, QString::number(column == kKeyboardColumn ? row : PlateOfRow(row)));
      return;
    }
    const int rim = RimOfRow(row, reel->position);
    painter.setFont(F.letter);
    painter.setPen(rim == reel->type ? kTypeLetterColour : kInk);
    painter.drawText(cell, Qt::AlignCenter, ReelAlphabet().at(rim));
  }

  // A reel's letters, its position letter in row 0 on the window's lighter ground.
  void PaintReel(int n) {
    const int column = ReelColumn(n);
    const RoadReel& reel = Road->reels[n - 1];
    if (Cache != nullptr) {
      PaintStrip(column, reel);
      P.fillRect(L.Cell(column, 0), kCentreWindowBackground);
      Text(L.Cell(column, 0), Qt::AlignCenter, ReelAlphabet().at(reel.position), F.letter,
           reel.position == reel.type ? kTypeLetterColour : kInk);
      P.setPen(QPen(kInk, 0));
      P.drawRect(L.Body(column));
    } else {
      P.fillRect(L.Cell(column, 0), kCentreWindowBackground);
      for (int row = 0; row < kContacts; ++row) PaintLabel(P, L.Cell(column, row), column, &reel, row);
    }
    PaintReelHeader(column, reel);
  }

  // A reel's letters from the strip of its type, which holds them twice from position 0,
  // so that any position is one copy, pixel for pixel.
  void PaintStrip(int column, const RoadReel& reel) {
    const QRectF body = L.Body(column);
    const QSizeF size(body.width(), 2 * kContacts * L.RowHeight());
    RoadReel atZero = reel;
    atZero.position = 0;
    const QPixmap& strip =
        Cache->Image(QStringLiteral("reel type %1").arg(reel.type), size, Ratio, kReelPositionBackground,
                     [&](QPainter& painter) {
          for (int row = 0; row < 2 * kContacts; ++row) {
            const QRectF cell(0, row * L.RowHeight(), body.width(), L.RowHeight());
            PaintLabel(painter, cell, column, &atZero, row % kContacts);
          }
        });
    const qreal top = std::round(reel.position * L.RowHeight() * Ratio);
    const qreal height = std::round(kContacts * L.RowHeight() * Ratio);
    const QPointF at(std::round(body.left() * Ratio) / Ratio, std::round(body.top() * Ratio) / Ratio);
    P.drawPixmap(at, strip, QRectF(0, top, strip.width(), height));
  }

  // Under its title a reel's position letter, then its type letter (red, as on the reel)
  // and its maze side; with a cache, one image for each such header.
  void PaintReelHeader(int column, const RoadReel& reel) {
    const QRectF header = L.Header(column);
    const qreal line = header.height() / 3;
    const QRectF lower(header.left(), header.top() + line, header.width(), 2 * line);
    if (Cache == nullptr) return PaintReelSettings(P, lower, reel);
    const QString key = QStringLiteral("header %1 %2 %3").arg(reel.position).arg(reel.type).arg(reel.side);
    const QPointF at(std::round(lower.left() * Ratio) / Ratio, std::round(lower.top() * Ratio) / Ratio);
    P.drawPixmap(at, Cache->Image(key, lower.size(), Ratio, kPaper, [&](QPainter& painter) {
      PaintReelSettings(painter, QRectF(QPointF(0, 0), lower.size()), reel);
    }));
  }

  void PaintReelSettings(QPainter& painter, const QRectF& box, const RoadReel& reel) const {
    const qreal line = box.height() / 2;
    painter.setFont(F.position);
    painter.setPen(kInk);
    painter.drawText(QRectF(box.left(), box.top(), box.width(), line), Qt::AlignCenter, ReelAlphabet().at(reel.position));
    const QRectF second(box.left(), box.top() + line, box.width(), line);
    painter.setFont(F.setting);
    painter.setPen(kTypeLetterColour);
    painter.drawText(second.adjusted(0, 0, -second.width() / 2, 0), Qt::AlignRight | Qt::AlignVCenter,
                     ReelAlphabet().at(reel.type));
    painter.setPen(kInk);
    painter.drawText(second.adjusted(second.width() / 2, 0, 0, 0), Qt::AlignCenter, QString::number(reel.side));
  }

  // A line one logical pixel wide; on screen at 1x the quick one-pixel pen.
  QPen ThinPen(const QColor& colour) const {
    QPen pen(colour, Cache != nullptr ? Ratio : 1.0);
    pen.setCosmetic(Cache != nullptr);
    return pen;
  }

  qreal RoadWidth() const { return std::clamp(L.RowHeight() * 0.2, 1.5, 4.0); }

  QPen RoadPen(int number, bool dashed = false) const {
    QPen pen(PassColour(number), RoadWidth());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (dashed) pen.setStyle(Qt::DashLine);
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
    QColor lit = PassColour(pass.number);
    lit.setAlpha(70);
    for (const RoadStop& stop : pass.stops) {
      P.fillRect(L.Cell(stop.column, stop.enterRow), lit);
      if (stop.leaveRow != stop.enterRow) P.fillRect(L.Cell(stop.column, stop.leaveRow), lit);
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

  void PaintRoad(const QVector<QPointF>& points, int number) {
    if (Cache != nullptr) return PaintRoadFast(points, PassColour(number));
    P.setPen(RoadPen(number));
    P.setBrush(Qt::NoBrush);
    P.drawPolyline(points.data(), static_cast<int>(points.size()));
  }

  // On screen the road is drawn the quick way: level runs as bars, slanted ones as thin
  // smoothed lines laid side by side (a wide smoothed pen costs milliseconds a keystroke).
  void PaintRoadFast(const QVector<QPointF>& points, const QColor& colour) {
    const qreal width = RoadWidth();
    // The wiring inside a reel a little finer than the contacts between reels.
    const int strands = std::max(1, static_cast<int>(std::round(width * Ratio)) - 1);
    P.setPen(QPen(colour, 0));
    P.setRenderHint(QPainter::Antialiasing, false);
    for (qsizetype i = 1; i < points.size(); ++i) {
      const QPointF a = points[i - 1];
      const QPointF b = points[i];
      if (std::abs(a.y() - b.y()) < 0.01) {
        P.fillRect(QRectF(std::min(a.x(), b.x()), a.y() - width / 2, std::abs(b.x() - a.x()), width), colour);
      }
    }
    P.setRenderHint(QPainter::Antialiasing, true);
    QVector<QLineF> slanted;
    for (qsizetype i = 1; i < points.size(); ++i) {
      const QPointF a = points[i - 1];
      const QPointF b = points[i];
      if (std::abs(a.y() - b.y()) < 0.01) continue;
      for (int s = 0; s < strands; ++s) {
        const QPointF dx((s - (strands - 1) / 2.0) / Ratio, 0);
        slanted << QLineF(a + dx, b + dx);
      }
    }
    P.drawLines(slanted);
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
    P.setPen(Qt::NoPen);
    P.setBrush(PassColour(pass.number));
    P.drawEllipse(at, radius, radius);
    P.setBrush(Qt::NoBrush);
    Text(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, QString::number(pass.number),
         F.pass, Qt::white);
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
      P.setPen(QPen(kInk, 1));
      P.setBrush(kHeldColour);
      P.drawRect(pin);
      P.setBrush(Qt::NoBrush);
      Text(QRectF(footer.left(), footer.center().y(), footer.width(), footer.height() / 2), Qt::AlignCenter,
           reel.held == HeldChain::Even ? QStringLiteral("even") : QStringLiteral("odd"), F.chain, kHeldColour);
    }
  }

  void PaintArrow(const QRectF& box, TDirection direction) {
    const qreal half = std::min(box.width(), box.height()) * 0.35;
    const QPointF c = box.center();
    const qreal tip = direction == pUp ? -half : half;
    const QPointF points[3] = {c + QPointF(0, tip), c + QPointF(-half, -tip), c + QPointF(half, -tip)};
    P.setPen(Qt::NoPen);
    P.setBrush(kInk);
    P.drawPolygon(points, 3);
    P.setBrush(Qt::NoBrush);
  }

  QPainter& P;
  const SignalRoad* Road;
  TSignalLayout L;
  TPictureCache* Cache;
  qreal Ratio;
  PictureFonts F;
};

}  // namespace

QColor PassColour(int number) {
  return QColor(kPassColours[static_cast<std::size_t>(std::max(0, number - 1)) % kPassColours.size()]);
}

bool HasLoopBacks(const SignalRoad& road) {
  return std::any_of(road.passes.begin(), road.passes.end(), [](const RoadPass& pass) { return pass.loopToRow >= 0; });
}

size_t qHash(const TPictureCache::StampKey& key, size_t seed) {
  return qHashMulti(seed, key.text, key.font, key.colour, key.ratio);
}

const QPixmap& TPictureCache::Stamp(const QString& text, const QFont& font, const QColor& colour, qreal ratio) {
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

const QPixmap& TPictureCache::Image(const QString& key, QSizeF size, qreal ratio, const QColor& ground,
                                    const std::function<void(QPainter&)>& paint) {
  const QSize pixels = (size * ratio).toSize();
  const QString fullKey =
      QStringLiteral("%1|%2x%3|%4").arg(key).arg(pixels.width()).arg(pixels.height()).arg(qRound(ratio * 100));
  const auto found = FImages.constFind(fullKey);
  if (found != FImages.constEnd()) return *found;
  if (FImages.size() >= kMostImages) FImages.clear();
  QPixmap image(pixels);
  image.setDevicePixelRatio(ratio);
  image.fill(ground);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  paint(painter);
  painter.end();
  return *FImages.insert(fullKey, image);
}

void PaintSignalPicture(QPainter& painter, const QRectF& area, const SignalRoad* road, TPictureCache* cache) {
  const bool vector = painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::SVG;
  TPicturePainter(painter, area, road, vector ? nullptr : cache).Paint();
}

}  // namespace t406
