#include "KeyCapPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>
#include <cmath>

#include "Fonts.h"

namespace t406 {
namespace {

constexpr QSize kSquarePicture{41, 41};
constexpr QSize kSpaceBarPicture{301, 57};
constexpr QRectF kFace{1, 1, 39, 39};
constexpr QSizeF kSpaceBarBar{278, 41};
constexpr qreal kSpaceBarRadius = 8;

// Bold sans legends whose capitals stand about 9.5 pixels high; the small character
// beside a large one on the shift keys is about two thirds of that.
constexpr int kLegendPixels = 13;
constexpr int kSmallLegendPixels = 9;
// The gap between a small character and the large one beside it.
constexpr qreal kPieceGap = 1;
// The number sign leans by a quarter of its height.
constexpr qreal kSlant = -0.25;

// The two legend fonts, made once: every piece of every cap is measured and drawn in the
// same two, so Qt looks up their faces and metrics once instead of for every piece.
const QFont& LegendFont(int pixels) {
  static const QFont large = FaceFontPixels(Face::MsSansSerif, kLegendPixels, true);
  static const QFont small = FaceFontPixels(Face::MsSansSerif, kSmallLegendPixels, true);
  return pixels == kSmallLegendPixels ? small : large;
}

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QColor FaceColour(CapFace face) {
  return face == CapFace::LightCyan ? capcolours::kLightCyanFace : capcolours::kWhiteFace;
}

QColor LeftInk(const TKeyCap& cap) { return cap.blackLegends ? capcolours::kShiftKeyLegend : capcolours::kLeftLegend; }

QColor RightInk(const TKeyCap& cap) {
  return cap.blackLegends ? capcolours::kShiftKeyLegend : capcolours::kRightLegend;
}

QRectF Quarter(bool right, bool lower) {
  const qreal half = kFace.width() / 2;
  return {kFace.left() + (right ? half : 0), kFace.top() + (lower ? half : 0), half, half};
}

// The baseline that centres a capital of the font vertically in the area.
qreal CentredBaseline(const QRectF& area, const QFontMetricsF& metrics) {
  return area.center().y() + metrics.capHeight() / 2;
}

// Draws a run of (text, font) pieces side by side, centred in the area on one baseline.
struct Piece {
  QString text;
  QFont font;
};

void DrawCentred(QPainter& painter, const QRectF& area, const QColor& ink, std::initializer_list<Piece> pieces) {
  // Measuring a piece shapes its text anew: each piece is measured once.
  QVarLengthArray<qreal, 2> advances;
  qreal width = -kPieceGap;
  for (const Piece& piece : pieces) {
    advances.append(piece.text.isEmpty() ? 0 : QFontMetricsF(piece.font).horizontalAdvance(piece.text) + kPieceGap);
    width += advances.back();
  }
  const Piece& last = *(pieces.end() - 1);
  const qreal baseline = CentredBaseline(area, QFontMetricsF(last.font));
  qreal x = area.center().x() - width / 2;
  painter.setPen(ink);
  qsizetype i = 0;
  for (const Piece& piece : pieces) {
    painter.setFont(piece.font);
    painter.drawText(QPointF(x, baseline), piece.text);
    x += advances[i++];
  }
}

void DrawSlantedN(QPainter& painter, const QRectF& area, const QColor& ink) {
  const QFont& font = LegendFont(kLegendPixels);
  const QFontMetricsF metrics(font);
  const QString n = QStringLiteral("N");
  const qreal width = metrics.horizontalAdvance(n);
  painter.save();
  painter.translate(area.center().x() - width / 2, CentredBaseline(area, metrics));
  painter.shear(kSlant, 0);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(QPointF(0, 0), n);
  painter.restore();
}

void PaintUpperLegends(QPainter& painter, const TKeyCap& cap) {
  const QFont& font = LegendFont(kLegendPixels);
  switch (cap.upper) {
    case UpperLegend::Spanning:
      DrawCentred(painter, Quarter(false, false).united(Quarter(true, false)), LeftInk(cap),
                  {{Text(cap.upperLeft), font}});
      return;
    case UpperLegend::SlantedN:
      DrawSlantedN(painter, Quarter(false, false), LeftInk(cap));
      break;
    case UpperLegend::Quarters:
      DrawCentred(painter, Quarter(false, false), LeftInk(cap), {{Text(cap.upperLeft), font}});
      break;
  }
  DrawCentred(painter, Quarter(true, false), RightInk(cap), {{Text(cap.upperRight), font}});
}

void PaintLowerLegends(QPainter& painter, const TKeyCap& cap) {
  const QFont& font = LegendFont(kLegendPixels);
  DrawCentred(painter, Quarter(false, true), LeftInk(cap), {{Text(cap.lowerLeft), font}});
  DrawCentred(painter, Quarter(true, true), RightInk(cap),
              {{Text(cap.lowerRightSmall), LegendFont(kSmallLegendPixels)}, {Text(cap.lowerRight), font}});
}

void PaintSquare(QPainter& painter, const TKeyCap& cap) {
  painter.fillRect(kFace, FaceColour(cap.face));
  PaintUpperLegends(painter, cap);
  PaintLowerLegends(painter, cap);
}

void PaintSpaceBar(QPainter& painter) {
  const QRectF bar(QPointF(std::floor((kSpaceBarPicture.width() - kSpaceBarBar.width()) / 2),
                           (kSpaceBarPicture.height() - kSpaceBarBar.height()) / 2),
                   kSpaceBarBar);
  QPainterPath path;
  path.addRoundedRect(bar, kSpaceBarRadius, kSpaceBarRadius);
  painter.fillPath(path, capcolours::kSpaceBar);
}

}  // namespace

QSize KeyCapPictureSize(const TKeyCap& cap) {
  return cap.face == CapFace::SpaceBar ? kSpaceBarPicture : kSquarePicture;
}

void PaintKeyCapPicture(QPainter& painter, const TKeyCap& cap) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (cap.face == CapFace::SpaceBar) {
    PaintSpaceBar(painter);
  } else {
    PaintSquare(painter, cap);
  }
  painter.restore();
}

QPixmap RenderKeyCapPicture(const TKeyCap& cap, qreal devicePixelRatio) {
  const QSize size = KeyCapPictureSize(cap);
  QPixmap picture(QSize(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                        static_cast<int>(std::ceil(size.height() * devicePixelRatio))));
  picture.setDevicePixelRatio(devicePixelRatio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  PaintKeyCapPicture(painter, cap);
  return picture;
}

}  // namespace t406
