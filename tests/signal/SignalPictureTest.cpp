// The signal path picture at 1x and 2x: each pass's colour lies where the road runs
// between the reels, at both device pixel ratios and at the least and a large size; and
// the picture a view keeps from keystroke to keystroke paints, whole or in part, what the
// picture painted anew holds, pixel for pixel.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "SignalFrame.h"
#include "SignalLayout.h"
#include "SignalPathView.h"
#include "SignalPicture.h"
#include "Strokes.h"

using namespace t406;
using t406::test::Recorded;
using t406::test::StrokeCase;

namespace {

// A point between two reels where one pass runs alone, and that pass's number.
struct Sample {
  QPointF at;
  int pass;
};

bool SameRowInGap(const SignalRoad& road, int column, int row, int except) {
  for (const RoadPass& other : road.passes) {
    if (other.number == except) continue;
    for (const RoadStop& stop : other.stops) {
      if (stop.column == column && stop.leaveRow == row) return true;
      if (stop.column == column && stop.enterRow == row) return true;
    }
  }
  return false;
}

// The middle of every gap between two reels that a pass crosses with no other pass on the
// same row at either reel.
QList<Sample> RoadSamples(const SignalRoad& road, const TSignalLayout& layout) {
  QList<Sample> samples;
  for (const RoadPass& pass : road.passes) {
    for (std::size_t s = 2; s + 2 < pass.stops.size(); ++s) {
      const RoadStop& from = pass.stops[s];
      const RoadStop& to = pass.stops[s + 1];
      if (SameRowInGap(road, from.column, from.leaveRow, pass.number) ||
          SameRowInGap(road, to.column, to.enterRow, pass.number)) {
        continue;
      }
      const QRectF a = layout.Body(std::min(from.column, to.column));
      const QRectF b = layout.Body(std::max(from.column, to.column));
      samples.push_back({QPointF((a.right() + b.left()) / 2, layout.RowY(from.leaveRow)), pass.number});
    }
  }
  return samples;
}

bool Near(QColor seen, QColor wanted) {
  return std::abs(seen.red() - wanted.red()) < 48 && std::abs(seen.green() - wanted.green()) < 48 &&
         std::abs(seen.blue() - wanted.blue()) < 48;
}

// The roads of a text typed key by key from the start state.
std::vector<SignalRoad> TypedRoads(int deCodeMode, int mode30_10, int special, std::string_view text) {
  std::vector<SignalRoad> roads;
  for (std::size_t i = 0; i < text.size(); ++i) {
    roads.push_back(RoadOf(Recorded(StrokeCase{"", deCodeMode, mode30_10, special, text.substr(0, i), text[i]})));
  }
  return roads;
}

QImage Blank(QSize size, qreal ratio, QRgb colour) {
  QImage image(size * ratio, kSignalPictureFormat);
  image.setDevicePixelRatio(ratio);
  image.fill(colour);
  return image;
}

QImage PaintedAnew(QSize size, qreal ratio, const SignalRoad* road, TPictureCache& cache) {
  QImage image = Blank(size, ratio, 0);
  QPainter painter(&image);
  PaintSignalPicture(painter, QRectF(QPointF(0, 0), size), road, &cache);
  return image;
}

// Where two pictures differ: how many pixels, and the first.
QString Difference(const QImage& seen, const QImage& wanted) {
  int differing = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < wanted.height(); ++y) {
    for (int x = 0; x < wanted.width(); ++x) {
      if (seen.pixel(x, y) != wanted.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
    }
  }
  return QStringLiteral("%1 pixels differ, the first at %2,%3").arg(differing).arg(first.x()).arg(first.y());
}

QColor PixelAt(const QImage& image, QPointF logical) {
  const QPointF device = logical * image.devicePixelRatio();
  return image.pixelColor(static_cast<int>(device.x()), static_cast<int>(device.y()));
}

}  // namespace

class SignalPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void passColoursLieOnTheRoad_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("special");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 2.0}) {
      for (const QSize size : {QSize(640, 400), QSize(1200, 760)}) {
        QTest::addRow("H, %dx%d at %gx", size.width(), size.height(), ratio) << "H" << int(kRus) << size << ratio;
        QTest::addRow("LAT B, %dx%d at %gx", size.width(), size.height(), ratio) << "B" << int(kLat) << size << ratio;
      }
    }
  }
  void passColoursLieOnTheRoad() {
    QFETCH(QString, key);
    QFETCH(int, special);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    TSignalPathView view;
    view.Show(Recorded(StrokeCase{"", kEncipher, k30Letters, special, "", key.at(0).toLatin1()}));
    const QImage picture = view.Render(size, ratio);
    QCOMPARE(picture.size(), size * ratio);
    const SignalRoad& road = *view.Road();
    const QList<Sample> samples = RoadSamples(road, TSignalLayout(QRectF(QPointF(0, 0), size), HasLoopBacks(road)));
    QSet<int> passesSeen;
    for (const Sample& sample : samples) {
      const QColor seen = PixelAt(picture, sample.at);
      QVERIFY2(Near(seen, PassColour(sample.pass)),
               qPrintable(QStringLiteral("pass %1 at %2,%3 shows %4")
                              .arg(sample.pass)
                              .arg(sample.at.x())
                              .arg(sample.at.y())
                              .arg(seen.name())));
      passesSeen << sample.pass;
    }
    QCOMPARE(passesSeen.size(), static_cast<qsizetype>(road.passes.size()));
    // Before any keystroke the same places show no road.
    view.Show(std::nullopt);
    const QImage empty = view.Render(size, ratio);
    for (const Sample& sample : samples) QVERIFY(!Near(PixelAt(empty, sample.at), PassColour(sample.pass)));
  }

  // The same road at 2x holds at each place the colour it holds at 1x.
  // A key with no contact says so in a band of its own, clear of the reels, their headers
  // and the stepping under them: painted without the note, the picture differs only
  // inside that band. At the least size and a large one, at 1x and 2x.
  void theNoContactNoteStandsClearOfTheReels_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("least, 1x") << QSize(640, 400) << 1.0;
    QTest::newRow("large, 2x") << QSize(1280, 900) << 2.0;
  }
  void theNoContactNoteStandsClearOfTheReels() {
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const SignalRoad road = RoadOf(Recorded(StrokeCase{"LAT C", kEncipher, k30Letters, kLat, "", 'C'}));
    QVERIFY(road.noContact);
    SignalRoad silent = road;
    silent.noContact = false;
    TPictureCache cache;
    const QImage noted = PaintedAnew(size, ratio, &road, cache);
    const QImage bare = PaintedAnew(size, ratio, &silent, cache);
    const TSignalLayout layout(QRectF(QPointF(0, 0), size), false, true);
    const QRectF note = layout.NoteBox();
    QVERIFY(!note.isEmpty());
    for (int column = 0; column < kRoadColumns; ++column) {
      QVERIFY(!note.intersects(layout.Body(column)) && !note.intersects(layout.Header(column)) &&
              !note.intersects(layout.Footer(column)));
    }
    QVERIFY(!note.intersects(layout.CapBox()) && !note.intersects(layout.PrintedBox()));
    const QRect band = QRectF(note.topLeft() * ratio, note.size() * ratio).toAlignedRect();
    int inside = 0;
    for (int y = 0; y < noted.height(); ++y) {
      for (int x = 0; x < noted.width(); ++x) {
        if (noted.pixel(x, y) == bare.pixel(x, y)) continue;
        QVERIFY2(band.contains(x, y), qPrintable(QStringLiteral("the note reaches %1,%2, outside its band").arg(x).arg(y)));
        ++inside;
      }
    }
    QVERIFY2(inside > 50, "no note was painted");
  }

  void twiceTheRatioShowsTheSamePicture() {
    TSignalPathView view;
    view.Show(Recorded(StrokeCase{"", kEncipher, k30Letters, kLat, "", 'F'}));
    const QSize size(800, 500);
    const QImage once = view.Render(size, 1.0).convertToFormat(QImage::Format_RGB32);
    const QImage twice =
        view.Render(size, 2.0).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < size.height(); y += 4) {
      for (int x = 0; x < size.width(); x += 4) differing += !Near(once.pixelColor(x, y), twice.pixelColor(x, y));
    }
    // Edges of text and lines are drawn finer at 2x; the rest agrees.
    QVERIFY2(differing < size.width() * size.height() / 16 / 20, qPrintable(QString::number(differing)));
  }

  // Keystroke after keystroke, the kept picture (its machine painted again only where
  // reels turned, the road drawn over it) is the picture painted anew, through changes of
  // plan: loop lanes, no contact, plain text, none.
  void keptPictureIsThePicturePaintedAnew_data() {
    QTest::addColumn<int>("deCodeMode");
    QTest::addColumn<int>("mode30_10");
    QTest::addColumn<int>("special");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
      for (const QSize size : {QSize(640, 400), QSize(1111, 707)}) {
        const auto row = [&](const char* name) {
          return &QTest::addRow("%s, %dx%d at %gx", name, size.width(), size.height(), ratio);
        };
        *row("encipher") << int(kEncipher) << int(k30Letters) << int(kRus) << "HELLOWORLDHELLO" << size << ratio;
        *row("decipher") << int(kDecipher) << int(k30Letters) << int(kRus) << "JQXZAB" << size << ratio;
        *row("loop-backs, no contact") << int(kEncipher) << int(k30Letters) << int(kLat) << "FBFBCFFBBA" << size << ratio;
        *row("numerals, many passes") << int(kEncipher) << int(k10Numerals) << int(kRus) << "AAB" << size << ratio;
        *row("plain text") << int(kPlainText) << int(k30Letters) << int(kRus) << "HE" << size << ratio;
      }
    }
  }
  void keptPictureIsThePicturePaintedAnew() {
    QFETCH(int, deCodeMode);
    QFETCH(int, mode30_10);
    QFETCH(int, special);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const std::vector<SignalRoad> roads = TypedRoads(deCodeMode, mode30_10, special, text.toStdString());
    TPictureCache cache;
    TSignalFrame frame(cache);
    QImage window = Blank(size, ratio, 0xFF00FF);
    for (std::size_t i = 0; i <= roads.size(); ++i) {
      // After the last keystroke the view is emptied, as after a reset.
      const SignalRoad* road = i < roads.size() ? &roads[i] : nullptr;
      {
        QPainter painter(&window);
        frame.Paint(painter, size, ratio, road, true);
      }
      // At a ratio such as 1.25 the last row and column of device pixels lie partly
      // outside the picture, which the painter leaves alone.
      const QRect whole(0, 0, static_cast<int>(size.width() * ratio), static_cast<int>(size.height() * ratio));
      const QImage kept = window.copy(whole);
      const QImage anew = PaintedAnew(size, ratio, road, cache).copy(whole);
      QVERIFY2(kept == anew, qPrintable(QStringLiteral("keystroke %1: %2").arg(i + 1).arg(Difference(kept, anew))));
    }
  }

  // A part painted again (a window partly uncovered) is the picture there and leaves the
  // rest of the window as it was.
  void aPartIsPaintedWithinItself() {
    const std::vector<SignalRoad> roads = TypedRoads(kEncipher, k30Letters, kRus, "HELLO");
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
      const QSize size(800, 500);
      TPictureCache cache;
      TSignalFrame frame(cache);
      const QRect part(130, 70, 210, 260);
      QImage window = Blank(size, ratio, 0xFF00FF);
      {
        QPainter painter(&window);
        frame.Paint(painter, size, ratio, &roads[3], true);
        window.fill(0xFF00FF);
        frame.Paint(painter, size, ratio, &roads[4], true, part);
      }
      const QImage anew = PaintedAnew(size, ratio, &roads[4], cache);
      const QRect device(part.topLeft() * ratio, part.size() * ratio);
      QVERIFY2(window.copy(device) == anew.copy(device), qPrintable(Difference(window.copy(device), anew.copy(device))));
      QImage outside = window;
      {
        QPainter painter(&outside);
        painter.fillRect(part, QColor(0xFF00FF));
      }
      QCOMPARE(outside, Blank(size, ratio, 0xFF00FF));
    }
  }
};

QTEST_MAIN(SignalPictureTest)
#include "SignalPictureTest.moc"
