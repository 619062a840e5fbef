// The desktop and menu icon: at every themed size a machine with reels under a red index
// line and light key caps below; and the scalable picture draws what the painter draws.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <cstdlib>

#include "DesktopIcon.h"

namespace {

bool IsIndexRed(QRgb pixel) { return qRed(pixel) > 170 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }
bool IsCapLight(QRgb pixel) { return qGray(pixel) > 200; }
bool IsCyan(QRgb pixel) { return qBlue(pixel) > 200 && qGreen(pixel) > 200 && qRed(pixel) < 200; }

/// The rows of the picture, from top to bottom, in which some pixel matches.
template <typename Match>
QList<int> RowsWith(const QImage& image, Match match) {
  QList<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) == 255 && match(image.pixel(x, y))) {
        rows << y;
        break;
      }
    }
  }
  return rows;
}

}  // namespace

class DesktopIconTest : public QObject {
  Q_OBJECT

 private slots:
  void eachSize_data() {
    QTest::addColumn<int>("side");
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) QTest::addRow("%dx%d", side, side) << side;
  }
  void eachSize() {
    QFETCH(int, side);
    const QImage image = t406::DesktopIconImage(side).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(side, side));
    // The case has rounded corners on a transparent ground and fills the middle.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(side - 1, side - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
    const QList<int> red = RowsWith(image, IsIndexRed);
    const QList<int> caps = RowsWith(image, IsCapLight);
    const QList<int> cyan = RowsWith(image, IsCyan);
    QVERIFY2(!red.isEmpty(), "no red index line");
    QVERIFY2(!cyan.isEmpty(), "no light-cyan cap");
    // The index line crosses the reels in the upper half; the caps lie below it.
    QVERIFY2(red.last() < side / 2, qPrintable(QStringLiteral("index line at row %1").arg(red.last())));
    QVERIFY(cyan.first() > red.last());
    QVERIFY(caps.last() > side / 2);
    // The index line is a line: at most a few pixels high, wherever the side is small.
    QVERIFY(red.size() <= qMax(2, side / 24));
  }

  // The scalable picture, drawn by an SVG renderer, matches the painted 256-pixel icon.
  void svgMatchesThePainter() {
    const QImage painted = t406::DesktopIconImage(256).convertToFormat(QImage::Format_ARGB32);
    QSvgRenderer renderer(t406::DesktopIconSvg());
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 256, 256));
    QImage drawn(256, 256, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    long long difference = 0;
    for (int y = 0; y < 256; ++y) {
      for (int x = 0; x < 256; ++x) {
        const QRgb a = painted.pixel(x, y);
        const QRgb b = drawn.pixel(x, y);
        difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
                      std::abs(qAlpha(a) - qAlpha(b));
      }
    }
    const double perPixel = static_cast<double>(difference) / (256 * 256);
    QVERIFY2(perPixel < 4.0, qPrintable(QStringLiteral("mean difference %1 per pixel").arg(perPixel)));
  }
};

QTEST_MAIN(DesktopIconTest)
#include "DesktopIconTest.moc"
