#include "SignalPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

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

class TPicturePainter {
 public:
  TPicturePainter(QPainter& painter, const QRectF& area, const SignalRoad* road)
      : P(painter), Road(road), L(area, road != nullptr && HasLoopBacks(*road)) {}

  void Paint() {
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    P.fillRect(L.Area(), kPaper);
    if (Road == nullptr) {
      PaintNote(QStringLiteral("Strike a key: its road through the reels shows here."));
    } else if (Road->plain) {
      PaintPlain();
    } else {
      PaintMachine();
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

  void PaintPlain() {
    PaintCapBox(L.CapBox(), QStringLiteral("key"), QString::fromStdString(Road->cap));
    PaintCapBox(L.PrintedBox(), QStringLiteral("printed"), QString::fromStdString(Road->printed));
    P.setPen(QPen(PassColour(1), 3));
    const QPointF from(L.CapBox().center().x(), L.CapBox().bottom());
    const QPointF to(L.PrintedBox().center().x(), L.PrintedBox().top());
    P.drawLine(from, to);
    PaintNote(QStringLiteral("Plain text: the key is printed directly; no reel moves."));
  }

  void PaintMachine() {
    for (int column = 0; column < kRoadColumns; ++column) {
      PaintBody(column);
      PaintHeader(column);
    }
  }

  bool IsReel(int column) const { return column != kKeyboardColumn && column != kEntryPlateColumn && column != kReflectorColumn; }
  int ReelOf(int column) const { return 2 + kReelCount - column; }

  void PaintBody(int column) {
    const QRectF body = L.Body(column);
    const QColor fill = column == kKeyboardColumn ? capcolours::kWhiteFace : IsReel(column) ? kReelPositionBackground : kPlateColour;
    P.fillRect(body, fill);
    P.setPen(QPen(kInk, 1));
    P.drawRect(body);
    const RoadReel* reel = IsReel(column) ? &Road->reels[ReelOf(column) - 1] : nullptr;
    if (reel != nullptr) P.fillRect(L.Cell(column, 0), kCentreWindowBackground);
    P.setFont(IsReel(column) ? Mono(L.RowHeight() * 0.85, true) : Sans(L.RowHeight() * 0.72));
    for (int row = 0; row < kContacts; ++row) {
      QString label;
      QColor colour = kInk;
      if (reel != nullptr) {
        const int rim = RimOfRow(row, reel->position);
        label = ReelAlphabet().at(rim);
        if (rim == reel->type) colour = kTypeLetterColour;
      } else {
        label = QString::number(column == kKeyboardColumn ? row : PlateOfRow(row));
      }
      P.setPen(colour);
      P.drawText(L.Cell(column, row), Qt::AlignCenter, label);
    }
  }

  void PaintHeader(int column) {
    const QRectF header = L.Header(column);
    const qreal line = header.height() / 3;
    P.setPen(kInk);
    P.setFont(Sans(std::min(line * 0.9, L.ColumnWidth() * 0.4), true));
    P.drawText(QRectF(header.left(), header.top(), header.width(), line), Qt::AlignCenter, ColumnTitle(column));
    if (!IsReel(column)) return;
    const RoadReel& reel = Road->reels[ReelOf(column) - 1];
    P.setFont(Mono(line * 0.9, true));
    P.drawText(QRectF(header.left(), header.top() + line, header.width(), line), Qt::AlignCenter,
               ReelAlphabet().at(reel.position));
    const QRectF third(header.left(), header.top() + 2 * line, header.width(), line);
    P.setFont(Sans(line * 0.75));
    P.setPen(kTypeLetterColour);
    P.drawText(third.adjusted(0, 0, -third.width() / 2, 0), Qt::AlignRight | Qt::AlignVCenter,
               ReelAlphabet().at(reel.type));
    P.setPen(kInk);
    P.drawText(third.adjusted(third.width() / 2, 0, 0, 0), Qt::AlignHCenter | Qt::AlignVCenter,
               QString::number(reel.side));
  }

  QPen RoadPen(int number, bool dashed = false) const {
    QPen pen(PassColour(number), std::clamp(L.RowHeight() * 0.2, 1.5, 4.0));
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
    QPainterPath path;
    for (std::size_t i = 0; i < pass.stops.size(); ++i) {
      const auto [enter, leave] = StopPoints(pass, pass.stops[i]);
      if (i == 0) {
        path.moveTo(enter);
      } else {
        path.lineTo(enter);
      }
      path.lineTo(leave);
    }
    P.setPen(RoadPen(pass.number));
    P.setBrush(Qt::NoBrush);
    P.drawPath(path);
    if (pass.loopToRow >= 0) PaintLoopBack(pass);
    PaintPassNumber(pass);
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
    P.setPen(RoadPen(pass.number, true));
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
    P.setPen(Qt::white);
    P.setFont(Sans(radius * 1.2, true));
    P.drawText(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
               QString::number(pass.number));
    P.setBrush(Qt::NoBrush);
  }

  void PaintReflection() {
    if (Road->reflectedFromRow < 0) return;
    const QPointF from = L.Middle(kReflectorColumn, Road->reflectedFromRow);
    const QPointF to = L.Middle(kReflectorColumn, Road->reflectedToRow);
    const qreal bulge = L.ColumnWidth() * 0.55;
    QPainterPath wire;
    wire.moveTo(from);
    wire.cubicTo(from + QPointF(bulge, 0), to + QPointF(bulge, 0), to);
    QPen pen(kInk, std::clamp(L.RowHeight() * 0.15, 1.0, 3.0));
    P.setPen(pen);
    P.drawPath(wire);
  }

  void PaintCapBox(const QRectF& box, const QString& caption, const QString& text) {
    const qreal radius = box.width() * 0.08;
    P.setPen(QPen(kInk, 1.5));
    P.setBrush(capcolours::kWhiteFace);
    P.drawRoundedRect(box, radius, radius);
    P.setBrush(Qt::NoBrush);
    const QRectF captionBox(box.left(), box.top(), box.width(), box.height() * 0.25);
    P.setFont(Sans(captionBox.height() * 0.6));
    P.drawText(captionBox, Qt::AlignCenter, caption);
    const QRectF textBox(box.left(), captionBox.bottom(), box.width(), box.height() - captionBox.height());
    const bool word = text.size() > 1;
    P.setFont(Sans(word ? textBox.height() * 0.2 : std::min(textBox.height(), textBox.width()) * 0.7, true));
    P.drawText(textBox, Qt::AlignCenter | Qt::TextWordWrap, text.isEmpty() ? QStringLiteral("—") : text);
  }

  void PaintEnds() {
    PaintCapBox(L.CapBox(), QStringLiteral("key"), QString::fromStdString(Road->cap));
    PaintCapBox(L.PrintedBox(), QStringLiteral("printed"), QString::fromStdString(Road->printed));
    if (Road->passes.empty()) return;
    const RoadPass& first = Road->passes.front();
    const RoadPass& last = Road->passes.back();
    P.setPen(RoadPen(first.number));
    P.drawLine(QPointF(L.CapBox().right(), L.CapBox().center().y()), L.Middle(kKeyboardColumn, first.stops.front().enterRow));
    P.setPen(RoadPen(last.number));
    P.drawLine(L.Middle(kKeyboardColumn, last.stops.back().leaveRow), QPointF(L.PrintedBox().right(), L.PrintedBox().center().y()));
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
      P.setPen(kHeldColour);
      P.setFont(Sans(std::min(footer.height() * 0.3, L.ColumnWidth() * 0.3), true));
      P.drawText(QRectF(footer.left(), footer.center().y(), footer.width(), footer.height() / 2), Qt::AlignCenter,
                 reel.held == HeldChain::Even ? QStringLiteral("even") : QStringLiteral("odd"));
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
};

}  // namespace

QColor PassColour(int number) { return QColor(kPassColours[static_cast<std::size_t>(std::max(0, number - 1)) % kPassColours.size()]); }

bool HasLoopBacks(const SignalRoad& road) {
  return std::any_of(road.passes.begin(), road.passes.end(), [](const RoadPass& pass) { return pass.loopToRow >= 0; });
}

void PaintSignalPicture(QPainter& painter, const QRectF& area, const SignalRoad* road) {
  TPicturePainter(painter, area, road).Paint();
}

}  // namespace t406
