#include "DesktopIcon.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSvgGenerator>
#include <cmath>

namespace t406 {
namespace {

// The picture is laid out on a grid of 32 units; the side sets how much detail fits.
constexpr double kGrid = 32.0;
constexpr int kSvgSide = 256;

constexpr QRgb kBodyFace = 0xFF46545C;
constexpr QRgb kBodyEdge = 0xFF1E2529;
constexpr QRgb kWindowFace = 0xFF15191C;
constexpr QRgb kReelDark = 0xFF8A8270;
constexpr QRgb kReelLight = 0xFFF4EEDC;
constexpr QRgb kLetterMark = 0xFF3A3630;
constexpr QRgb kIndexRed = 0xFFD8322A;
constexpr QRgb kCapFace = 0xFFF2EFE6;
constexpr QRgb kCyanFace = 0xFFA6E8F2;
constexpr QRgb kCapEdge = 0xFF101416;

/// How much of the machine a side shows.
struct Detail {
  int reels;        ///< reels in the window
  int letterRows;   ///< letter marks above and below the index line on each reel
  int keyRows;      ///< rows of caps
  int keysPerRow;   ///< caps in the widest row
};

Detail DetailFor(int side) {
  if (side < 24) return {3, 0, 1, 3};
  if (side < 48) return {4, 1, 2, 4};
  if (side < 96) return {5, 2, 2, 4};
  return {5, 3, 3, 6};
}

/// Grid units to pixels; below 64 pixels every edge lands on a whole pixel.
class Grid {
 public:
  explicit Grid(int side) : Side(side), Snap(side < 64) {}
  double operator()(double units) const {
    const double pixels = units * Side / kGrid;
    return Snap ? std::round(pixels) : pixels;
  }
  /// A line at least one pixel wide.
  double Line(double units) const { return std::max(1.0, (*this)(units)); }
  QRectF Rect(double left, double top, double right, double bottom) const {
    const double x = (*this)(left);
    const double y = (*this)(top);
    return QRectF(x, y, (*this)(right) - x, (*this)(bottom) - y);
  }
  int side() const { return Side; }

 private:
  int Side;
  bool Snap;
};

void PaintBody(QPainter& painter, const Grid& grid) {
  const double edge = grid.Line(0.75);
  const QRectF body = grid.Rect(1, 2, 31, 30).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
  // Lit from above: the case is a shade lighter at the top.
  QLinearGradient face(body.topLeft(), body.bottomLeft());
  face.setColorAt(0.0, QColor(kBodyFace).lighter(125));
  face.setColorAt(1.0, QColor(kBodyFace));
  painter.setPen(QPen(QColor(kBodyEdge), edge));
  painter.setBrush(face);
  const double radius = std::max(1.0, grid(3.0));
  painter.drawRoundedRect(body, radius, radius);
}

/// One reel: a drum lit from the front, with marks for the letters around its position.
void PaintReel(QPainter& painter, const QRectF& reel, int letterRows) {
  QLinearGradient drum(reel.topLeft(), reel.topRight());
  drum.setColorAt(0.0, QColor(kReelDark));
  drum.setColorAt(0.45, QColor(kReelLight));
  drum.setColorAt(1.0, QColor(kReelDark));
  painter.setPen(Qt::NoPen);
  painter.setBrush(drum);
  painter.drawRect(reel);
  if (letterRows == 0) return;
  const double pitch = reel.height() / (2 * letterRows + 1);
  const double markHeight = std::max(1.0, pitch * 0.38);
  const double markWidth = reel.width() * 0.44;
  painter.setBrush(QColor(kLetterMark));
  for (int row = 0; row < 2 * letterRows + 1; ++row) {
    if (row == letterRows) continue;  // the index line covers the current letter
    const double centre = reel.top() + pitch * (row + 0.5);
    painter.drawRect(QRectF(reel.center().x() - markWidth / 2, std::round(centre - markHeight / 2), markWidth,
                            markHeight));
  }
}

void PaintReelWindow(QPainter& painter, const Grid& grid, const Detail& detail) {
  const QRectF window = grid.Rect(4, 4.5, 28, 16.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(kWindowFace));
  painter.drawRect(window);
  const double gap = grid.Line(1.0);
  const double width = (window.width() - gap * (detail.reels + 1)) / detail.reels;
  for (int n = 0; n < detail.reels; ++n) {
    const double left = window.left() + gap + n * (width + gap);
    const QRectF reel(std::round(left), window.top() + gap, std::round(left + width) - std::round(left),
                      window.height() - 2 * gap);
    PaintReel(painter, reel, detail.letterRows);
  }
  // The index line across all reels marks the letters at their positions.
  const double line = grid.Line(1.0);
  painter.setBrush(QColor(kIndexRed));
  painter.drawRect(QRectF(window.left(), std::round(window.center().y() - line / 2), window.width(), line));
}

/// One cap: a square key with rounded corners, light cyan for the numeral caps, with a
/// dark edge where the side leaves room for one.
void PaintCap(QPainter& painter, const QRectF& cap, bool cyan, double edge) {
  const double radius = std::max(0.5, cap.width() * 0.18);
  if (edge > 0) {
    QLinearGradient face(cap.topLeft(), cap.bottomLeft());
    face.setColorAt(0.0, QColor(cyan ? kCyanFace : kCapFace).lighter(110));
    face.setColorAt(1.0, QColor(cyan ? kCyanFace : kCapFace).darker(112));
    painter.setPen(QPen(QColor(kCapEdge), edge));
    painter.setBrush(face);
    painter.drawRoundedRect(cap.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2), radius, radius);
    return;
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(cyan ? kCyanFace : kCapFace));
  painter.drawRoundedRect(cap, radius, radius);
}

/// The caps in rows, each row set off by half a cap like a typewriter's, some light cyan
/// as the numeral caps are. Caps and gaps are whole pixels at small sides.
void PaintKeys(QPainter& painter, const Grid& grid, const Detail& detail) {
  const QRectF area = grid.Rect(4, 19, 28, 28.5);
  const bool snap = grid.side() < 64;
  const auto whole = [snap](double pixels) { return snap ? std::floor(pixels) : pixels; };
  const double gap = std::max(1.0, whole(area.width() * 0.035));
  const int columns = detail.keyRows == 1 ? detail.keysPerRow : detail.keysPerRow + 1;  // room for the stagger
  const double pitchUnits = detail.keyRows == 1 ? 1.0 : 0.5;
  const double cap = whole(std::min((area.width() - gap * (detail.keysPerRow - 1)) / (detail.keysPerRow + (columns - detail.keysPerRow) * pitchUnits),
                                    (area.height() - gap * (detail.keyRows - 1)) / detail.keyRows));
  const double rowWidth = detail.keysPerRow * cap + (detail.keysPerRow - 1) * gap;
  const double stagger = detail.keyRows == 1 ? 0.0 : whole((cap + gap) / 2);
  const double left = whole(area.left() + (area.width() - rowWidth - stagger) / 2);
  const double blockHeight = detail.keyRows * cap + (detail.keyRows - 1) * gap;
  const double top = whole(area.top() + (area.height() - blockHeight) / 2);
  const double edge = grid.side() >= 48 ? grid.Line(0.4) : 0.0;
  for (int row = 0; row < detail.keyRows; ++row) {
    const double x0 = left + (row % 2 == 1 ? stagger : 0.0);
    for (int key = 0; key < detail.keysPerRow; ++key) {
      const QRectF rect(x0 + key * (cap + gap), top + row * (cap + gap), cap, cap);
      PaintCap(painter, rect, (row + key) % 3 == 1, edge);
    }
  }
}

}  // namespace

void PaintDesktopIcon(QPainter& painter, int side) {
  const Grid grid(side);
  const Detail detail = DetailFor(side);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintBody(painter, grid);
  PaintReelWindow(painter, grid, detail);
  PaintKeys(painter, grid, detail);
  painter.restore();
}

QImage DesktopIconImage(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintDesktopIcon(painter, side);
  painter.end();
  return image;
}

QByteArray DesktopIconSvg() {
  QByteArray svg;
  QBuffer buffer(&svg);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(kSvgSide, kSvgSide));
  generator.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
  generator.setTitle(QStringLiteral("Tolvan T406-8B"));
  QPainter painter(&generator);
  PaintDesktopIcon(painter, kSvgSide);
  painter.end();
  return svg;
}

}  // namespace t406
