// The cap pictures: sizes at each device pixel ratio, the transparent border, the face
// colours, the legend inks and the space bar.
#include <QPainter>
#include <QtTest>

#include "KeyCapPicture.h"
#include "KeyEnableTable.h"

using namespace t406;

namespace {

// The name must be one FindCapByName knows, since its result is dereferenced unchecked.
const TKeyCap& Cap(const char* name) { return *FindCapByName(name); }

// A pixmap's own format depends on the platform. ARGB32 stores colours not multiplied by their
// alpha, so the tests can compare channels directly. Coordinates in the image are device pixels,
// whatever the ratio.
QImage Render(const TKeyCap& cap, qreal ratio) {
  return RenderKeyCapPicture(cap, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The tolerance holds for each channel on its own: at 40, a red 40 away still passes and one 41
// away does not. A pixel that is not fully opaque never counts.
bool Near(QColor a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance && a.alpha() == 255;
}

// How many pixels of the area (logical pixels) are close to the ink.
int InkPixels(const QImage& image, qreal ratio, const QRectF& logical, const QColor& ink) {
  // QRect takes its second corner as inside the area, so the loops below stop before it. At ratio
  // 2 the upper left quarter runs from 2 to 40 and the upper right one starts at 41: no pixel is
  // counted in both.
  const QRect area(QPointF(logical.topLeft() * ratio).toPoint(), QPointF(logical.bottomRight() * ratio).toPoint());
  int count = 0;
  for (int y = area.top(); y < area.bottom(); ++y) {
    for (int x = area.left(); x < area.right(); ++x) count += Near(image.pixelColor(x, y), ink, 40);
  }
  return count;
}

// The quarters share out the 41 by 41 cap without its border of 1: the face runs from 1 to 40, and
// 20.5 is its middle.
const QRectF kUpperLeft(1, 1, 19.5, 19.5);
const QRectF kUpperRight(20.5, 1, 19.5, 19.5);
const QRectF kLowerLeft(1, 20.5, 19.5, 19.5);
const QRectF kLowerRight(20.5, 20.5, 19.5, 19.5);

}  // namespace

// Qt Test calls a slot ending in _data first, then its partner once for each row. QFETCH finds a
// column by name, so the variable's name and type must match the addColumn line.
class TestKeyCapPicture : public QObject {
  Q_OBJECT

 private slots:
  void sizeFollowsTheDevicePixelRatio_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("square at 1x") << "sbtn_F" << 1.0 << QSize(41, 41);
    QTest::newRow("square at 2x") << "sbtn_F" << 2.0 << QSize(82, 82);
    // 41 × 1.5 is 61.5, and the picture must round that up to 62 whole pixels.
    QTest::newRow("square at 1.5x") << "sbtn_F" << 1.5 << QSize(62, 62);
    QTest::newRow("space bar at 1x") << "sbtn_space" << 1.0 << QSize(301, 57);
    QTest::newRow("space bar at 2x") << "sbtn_space" << 2.0 << QSize(602, 114);
  }
  void sizeFollowsTheDevicePixelRatio() {
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    const QPixmap picture = RenderKeyCapPicture(*FindCapByName(name.toStdString()), ratio);
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), ratio);
  }

  void borderIsTransparent_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    for (const TKeyCap& cap : KeyCaps()) {
      // The space bar is not square, and the test below uses one index for rows and columns alike.
      if (cap.face == CapFace::SpaceBar) continue;
      for (const qreal ratio : {1.0, 2.0}) {
        // The name is read here as a C string, so it must end in a null character.
        QTest::addRow("%s at %gx", cap.name.data(), ratio) << QString::fromLatin1(cap.name.data()) << ratio;
      }
    }
  }
  void borderIsTransparent() {
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    const QImage image = Render(*FindCapByName(name.toStdString()), ratio);
    const int last = image.width() - 1;
    for (int i = 0; i <= last; ++i) {
      QCOMPARE(qAlpha(image.pixel(i, 0)), 0);
      QCOMPARE(qAlpha(image.pixel(0, i)), 0);
      QCOMPARE(qAlpha(image.pixel(i, last)), 0);
      QCOMPARE(qAlpha(image.pixel(last, i)), 0);
    }
    // The first pixel inside the border, (1, 1) at 1x and (2, 2) at 2x, is already opaque, so the
    // border is no wider than one logical pixel.
    QCOMPARE(qAlpha(image.pixel(int(ratio), int(ratio))), 255);
  }

  // The light-cyan caps are exactly the keys live in "10 numerals"; all others are white.
  void faceColourMarksTheNumeralKeys_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("face");
    for (const TKeyCap& cap : KeyCaps()) {
      if (cap.face == CapFace::SpaceBar) continue;
      // The expected colour comes from the key table itself, so a change of the live keys there
      // changes what the pictures must show.
      const QColor face = IsKeyLive(3, cap.tag) ? capcolours::kLightCyanFace : capcolours::kWhiteFace;
      QTest::newRow(cap.name.data()) << QString::fromLatin1(cap.name.data()) << face;
    }
  }
  void faceColourMarksTheNumeralKeys() {
    QFETCH(QString, name);
    QFETCH(QColor, face);
    const QImage image = Render(*FindCapByName(name.toStdString()), 2);
    // At 2x the picture is 82 pixels wide and the border takes two on each side, so 2 and 79 are
    // the first and last face pixels. The comparison is exact: no legend or smoothed edge may
    // reach them.
    QCOMPARE(image.pixelColor(2, 2), face);
    QCOMPARE(image.pixelColor(79, 79), face);
  }

  void legendInks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("upperLeft");
    QTest::addColumn<QColor>("upperRight");
    QTest::addColumn<QColor>("lowerLeft");
    QTest::addColumn<QColor>("lowerRight");
    const QColor blue = capcolours::kLeftLegend;
    const QColor red = capcolours::kRightLegend;
    const QColor black = capcolours::kShiftKeyLegend;
    // A default QColor is invalid, which marks a quarter that must stay without blue and red ink.
    const QColor none;
    QTest::newRow("sbtn_F") << "sbtn_F" << blue << red << blue << red;
    QTest::newRow("sbtn_R, slanted N") << "sbtn_R" << blue << red << blue << red;
    QTest::newRow("sbtn_2, no upper legends") << "sbtn_2" << none << none << blue << red;
    QTest::newRow("sbtn_7, black, spanning") << "sbtn_7" << black << black << black << black;
    QTest::newRow("sbtn_5, black, spanning") << "sbtn_5" << black << black << black << black;
  }
  void legendInks() {
    QFETCH(QString, name);
    QFETCH(QColor, upperLeft);
    QFETCH(QColor, upperRight);
    QFETCH(QColor, lowerLeft);
    QFETCH(QColor, lowerRight);
    const QImage image = Render(*FindCapByName(name.toStdString()), 2);
    const std::array<std::pair<QRectF, QColor>, 4> quarters{
        {{kUpperLeft, upperLeft}, {kUpperRight, upperRight}, {kLowerLeft, lowerLeft}, {kLowerRight, lowerRight}}};
    for (const auto& [area, ink] : quarters) {
      if (ink.isValid()) {
        // A quarter holds 39 × 39 pixels at 2x; 12 close to the ink show that a legend is there,
        // not what shape it has.
        QVERIFY2(InkPixels(image, 2, area, ink) >= 12, qPrintable(ink.name()));
      } else {
        QCOMPARE(
            InkPixels(image, 2, area, capcolours::kLeftLegend) + InkPixels(image, 2, area, capcolours::kRightLegend),
            0);
      }
    }
  }

  // Black ink only on the two shift keys; no blue or red on them.
  void shiftKeysCarryNoColour_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("sbtn_7") << "sbtn_7";
    QTest::newRow("sbtn_5") << "sbtn_5";
  }
  void shiftKeysCarryNoColour() {
    QFETCH(QString, name);
    const QImage image = Render(*FindCapByName(name.toStdString()), 2);
    const QRectF face(1, 1, 39, 39);
    QCOMPARE(InkPixels(image, 2, face, capcolours::kLeftLegend), 0);
    QCOMPARE(InkPixels(image, 2, face, capcolours::kRightLegend), 0);
  }

  // The small character stands left of the large one and is lower in height.
  void smallBeforeLargeLegend() {
    const QImage image = Render(Cap("sbtn_A"), 4);
    // The lower right quarter in device pixels at 4x: 20.5 × 4 is 82 and 19.5 × 4 is 78, so it
    // covers 82 to 159, both included.
    const QRect lowerRight(82, 82, 78, 78);
    QRect small;
    QRect large;
    for (int x = lowerRight.left(); x <= lowerRight.right(); ++x) {
      for (int y = lowerRight.top(); y <= lowerRight.bottom(); ++y) {
        if (!Near(image.pixelColor(x, y), capcolours::kRightLegend, 60)) continue;
        // The centre is at 120, so columns up to 115 go to the small character and those from 116
        // on to the large one.
        QRect& glyph = x < lowerRight.center().x() - 4 ? small : large;
        // Uniting with a null rectangle gives the other one, so the first ink pixel starts the box
        // and later ones stretch it.
        glyph |= QRect(x, y, 1, 1);
      }
    }
    // Without these two checks a missing small character would pass the comparisons below, as a
    // null QRect has right -1 and height 0.
    QVERIFY(!small.isEmpty());
    QVERIFY(!large.isEmpty());
    QVERIFY(small.right() < large.left());
    QVERIFY(small.height() < large.height());
  }

  void spaceBar_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("dark");
    // Points are centres of logical pixels. The edge points mirror each other about the picture's
    // middle: 138 to either side, 20 up and down.
    QTest::newRow("centre") << QPointF(150.5, 28.5) << true;
    QTest::newRow("left edge of the bar") << QPointF(12.5, 28.5) << true;
    QTest::newRow("right edge of the bar") << QPointF(288.5, 28.5) << true;
    QTest::newRow("top edge of the bar") << QPointF(150.5, 8.5) << true;
    QTest::newRow("bottom edge of the bar") << QPointF(150.5, 48.5) << true;
    QTest::newRow("picture corner") << QPointF(0.5, 0.5) << false;
    QTest::newRow("rounded corner of the bar") << QPointF(11.5, 8.5) << false;
    QTest::newRow("left of the bar") << QPointF(5.5, 28.5) << false;
    QTest::newRow("below the bar") << QPointF(150.5, 52.5) << false;
  }
  void spaceBar() {
    QFETCH(QPointF, at);
    QFETCH(bool, dark);
    const QImage image = Render(Cap("sbtn_space"), 2);
    // Doubling a half gives a whole number, so toPoint rounds nothing: (150.5, 28.5) reads pixel
    // (301, 57).
    const QColor pixel = image.pixelColor((at * 2).toPoint());
    if (dark) {
      QCOMPARE(pixel, capcolours::kSpaceBar);
    } else {
      QCOMPARE(pixel.alpha(), 0);
    }
  }
};

QTEST_MAIN(TestKeyCapPicture)
#include "KeyCapPictureTest.moc"
