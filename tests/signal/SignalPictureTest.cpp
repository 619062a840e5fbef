// The signal path picture at 1x and 2x: each pass's colour lies where the road runs
// between the reels, at both device pixel ratios and at the least and a large size.
#include <QImage>
#include <QtTest>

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
};

QTEST_MAIN(SignalPictureTest)
#include "SignalPictureTest.moc"
