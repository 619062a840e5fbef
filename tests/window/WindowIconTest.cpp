// The window icon: a grey disc with a darker rim and a small dark centre, painted at
// whatever size is asked for.
#include <QIcon>
#include <QImage>
#include <QTest>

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
};

QTEST_MAIN(WindowIconTest)
#include "WindowIconTest.moc"
