#include "WindowIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

namespace t406 {
namespace {

// The disc in units of the icon's side; the rim is a stroke centred on the disc's edge.
constexpr double kDiscRadius = 0.44;
constexpr double kRimWidth = 0.08;
constexpr double kCentreRadius = 0.09;
constexpr QRgb kDiscGrey = 0xFFB4B4B4;
constexpr QRgb kRimGrey = 0xFF5E5E5E;
constexpr QRgb kCentreGrey = 0xFF2C2C2C;

class DiscIconEngine final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    const int side = qMin(rect.width(), rect.height());
    const QRectF square(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0, side,
                        side);
    PaintDiscIcon(*painter, square);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return picture;
  }
  QIconEngine* clone() const override { return new DiscIconEngine; }
  // The sizes a desktop commonly asks for; any other size is painted on demand.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) sizes.append(QSize(side, side));
    return sizes;
  }
  QString key() const override { return QStringLiteral("t406-disc"); }
};

}  // namespace

void PaintDiscIcon(QPainter& painter, const QRectF& square) {
  const double side = square.width();
  const QPointF centre = square.center();
  // Below 1 pixel a rim or centre would vanish into the antialiasing.
  const double rim = qMax(1.0, kRimWidth * side);
  const double centreRadius = qMax(1.5, kCentreRadius * side);
  const double radius = qMin(kDiscRadius * side, side / 2.0 - rim / 2.0);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(kRimGrey), rim));
  painter.setBrush(QColor(kDiscGrey));
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(kCentreGrey));
  painter.drawEllipse(centre, centreRadius, centreRadius);
  painter.restore();
}

QIcon WindowIcon() { return QIcon(new DiscIconEngine); }

}  // namespace t406
