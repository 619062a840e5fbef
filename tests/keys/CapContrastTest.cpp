// The space bar stands out from its surround whatever the palette: under a light palette
// the surround is the cap's colour as always; under a dark one it gives way, so that the
// dark grey bar keeps at least 3:1 against it, read off the drawn pixels.
#include <QApplication>
#include <QImage>
#include <QTest>

#include "CapContrast.h"
#include "KeyCapPicture.h"
#include "KeyboardPanel.h"
#include "MySpeedButton.h"

class CapContrastTest : public QObject {
  Q_OBJECT

 private slots:
  // WCAG's own figures: black on white 21:1, a colour on itself 1:1, the bar on the light
  // grey of a default page well over 3:1, on a dark page under it.
  void contrastRatios() {
    QCOMPARE(qRound(t406::ContrastRatio(Qt::black, Qt::white) * 100), 2100);
    QCOMPARE(t406::ContrastRatio(QColor(76, 76, 76), QColor(76, 76, 76)), 1.0);
    QCOMPARE(qRound(t406::ContrastRatio(QColor(118, 118, 118), Qt::white) * 100), 454);
    QVERIFY(t406::ContrastRatio(t406::capcolours::kSpaceBar, QColor(239, 239, 239)) > 3);
    QVERIFY(t406::ContrastRatio(t406::capcolours::kSpaceBar, QColor(53, 53, 53)) < 3);
  }

  void theBarStandsOutUnderAnyPalette_data() {
    QTest::addColumn<QColor>("button");
    QTest::addColumn<bool>("unchanged");  ///< the cap drawn in the palette's own colours
    QTest::newRow("default") << QApplication::palette().color(QPalette::Button) << true;
    QTest::newRow("white") << QColor(255, 255, 255) << true;
    QTest::newRow("Adwaita dark") << QColor(53, 53, 53) << false;
    QTest::newRow("near black") << QColor(20, 20, 24) << false;
    QTest::newRow("the bar's own grey") << QColor(76, 76, 76) << false;
    QTest::newRow("dark blue") << QColor(30, 40, 90) << false;
  }
  void theBarStandsOutUnderAnyPalette() {
    QFETCH(QColor, button);
    QFETCH(bool, unchanged);
    QWidget page;
    QPalette colours = page.palette();
    colours.setColor(QPalette::Button, button);
    // A dark palette's bevel shades, as Qt derives them from a dark button colour.
    if (!unchanged) colours = QPalette(button, QColor(button).darker(200));
    page.setPalette(colours);
    page.resize(799, 400);
    t406::TKeyboardPanel panel(&page);
    auto* bar = page.findChild<t406::TMySpeedButton*>(QStringLiteral("sbtn_space"));
    QVERIFY(bar != nullptr);
    const QImage image = bar->grab().toImage();
    const int midX = image.width() / 2;
    const int midY = image.height() / 2;
    QCOMPARE(image.pixelColor(midX, midY), t406::capcolours::kSpaceBar);
    // Out from the bar's middle to the cap's edge, each way: every pixel past the bar.
    struct Way {
      int dx, dy;
    };
    for (const Way way : {Way{-1, 0}, Way{1, 0}, Way{0, -1}, Way{0, 1}}) {
      int x = midX;
      int y = midY;
      while (image.rect().contains(x + way.dx, y + way.dy) && image.pixelColor(x, y) == t406::capcolours::kSpaceBar) {
        x += way.dx;
        y += way.dy;
      }
      QVERIFY2(image.pixelColor(x, y) != t406::capcolours::kSpaceBar, "the bar covers the whole cap");
      for (; image.rect().contains(x, y); x += way.dx, y += way.dy) {
        const QColor around = image.pixelColor(x, y);
        QVERIFY2(t406::ContrastRatio(around, t406::capcolours::kSpaceBar) >= 3.0 || unchanged,
                 qPrintable(QStringLiteral("%1 at %2,%3: %4:1").arg(around.name()).arg(x).arg(y).arg(t406::ContrastRatio(around, t406::capcolours::kSpaceBar))));
      }
    }
    if (unchanged) {
      // The bevel as the palette gives it, as every other cap has it.
      QCOMPARE(image.pixelColor(midX, 0).rgba(), colours.color(QPalette::Light).rgba());
      QCOMPARE(image.pixelColor(midX, image.height() - 1).rgba(), colours.color(QPalette::Shadow).rgba());
    }
    // Every other cap keeps the palette's own bevel around its face.
    auto* cap = page.findChild<t406::TMySpeedButton*>(QStringLiteral("sbtn_H"));
    QVERIFY(cap != nullptr);
    const QImage square = cap->grab().toImage();
    QCOMPARE(square.pixelColor(square.width() / 2, 0).rgba(), colours.color(QPalette::Light).rgba());
    QCOMPARE(square.pixelColor(square.width() / 2, square.height() - 1).rgba(), colours.color(QPalette::Shadow).rgba());
  }
};

QTEST_MAIN(CapContrastTest)
#include "CapContrastTest.moc"
