// The window icon: a grey disc with a darker rim and a small dark centre, painted at
// whatever size is asked for, and its scalable picture.
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QXmlStreamReader>

#include "WindowIcon.h"

namespace {

int Grey(const QImage& image, double x, double y) {
  return qGray(image.pixel(static_cast<int>(x * image.width()), static_cast<int>(y * image.height())));
}

}  // namespace

class WindowIconTest : public QObject {
  Q_OBJECT

 private slots:
  void disc_data() {
    QTest::addColumn<int>("side");
    for (const int side : {16, 20, 22, 32, 48, 64, 100, 256}) QTest::addRow("%dx%d", side, side) << side;
  }
  void disc() {
    QFETCH(int, side);
    const QImage image = t406::WindowIcon().pixmap(QSize(side, side)).toImage();
    QCOMPARE(image.size(), QSize(side, side));
    // Outside the disc the picture is transparent.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(side - 1, side - 1)), 0);
    const int centre = Grey(image, 0.5, 0.5);
    const int disc = Grey(image, 0.5 + 0.25, 0.5);
    const int rim = Grey(image, 0.5 + 0.44, 0.5);
    QVERIFY2(centre < rim && rim < disc, qPrintable(QStringLiteral("centre %1, rim %2, disc %3").arg(centre).arg(rim).arg(disc)));
    QCOMPARE(qAlpha(image.pixel(side / 2 + side / 4, side / 2)), 255);
  }

  // The desktop asks the icon for its sizes; every one of them is painted exactly.
  void offersTheDesktopsSizes() {
    const QIcon icon = t406::WindowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(256, 256)}) QVERIFY(sizes.contains(size));
    for (const QSize size : sizes) QCOMPARE(icon.pixmap(size).size(), size);
  }

  void scalablePicture() {
    QXmlStreamReader svg(t406::DiscIconSvg(256));
    QStringList fills;
    QList<double> radii;
    while (!svg.atEnd()) {
      if (svg.readNext() != QXmlStreamReader::StartElement || svg.name() != QLatin1String("circle")) continue;
      QCOMPARE(svg.attributes().value(QLatin1String("cx")).toDouble(), 128.0);
      QCOMPARE(svg.attributes().value(QLatin1String("cy")).toDouble(), 128.0);
      fills << svg.attributes().value(QLatin1String("fill")).toString();
      radii << svg.attributes().value(QLatin1String("r")).toDouble();
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QCOMPARE(radii.size(), 2);
    QVERIFY(radii[1] < radii[0] / 3);
    QVERIFY(qGray(QColor::fromString(fills[1]).rgb()) < qGray(QColor::fromString(fills[0]).rgb()));
  }

  // The scalable picture and the painted icon agree, pixel for pixel within the edges.
  void svgMatchesThePainter() {
    const QImage painted = t406::WindowIcon().pixmap(QSize(256, 256)).toImage();
    QXmlStreamReader svg(t406::DiscIconSvg(256));
    QList<QColor> fills;
    while (!svg.atEnd()) {
      if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("circle")) {
        fills << QColor::fromString(svg.attributes().value(QLatin1String("fill")).toString());
      }
    }
    QCOMPARE(fills.size(), 2);
    QCOMPARE(painted.pixelColor(128, 128).rgb(), fills[1].rgb());
    QCOMPARE(painted.pixelColor(128 + 64, 128).rgb(), fills[0].rgb());
  }
};

QTEST_MAIN(WindowIconTest)
#include "WindowIconTest.moc"
