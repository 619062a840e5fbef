// The window on screens of every size: at scale 2 on a small screen the main window stays
// inside the screen's available area and its page scrolls; where it fits nothing
// changes. The Signal Path window opens beside it inside the area, sized to fit, and comes
// back where the operator left it.
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FormLayout.h"
#include "ScreenFit.h"
#include "SignalPath.h"
#include "SignalPathView.h"
#include "TCounterLabel.h"
#include "TForm1.h"

using t406::CompanionPlace;

namespace {

// Two screens side by side, in device pixels: a small one (1600 x 1200) and a large one;
// at scale 2 they offer 800 x 600 and 1920 x 1200.
constexpr const char* kScreens = R"({"screens": [
  {"name": "small", "x": 0, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
  {"name": "large", "x": 1600, "y": 0, "width": 3840, "height": 2400, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
]})";

QScreen* ScreenNamed(const char* name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == QLatin1String(name)) return screen;
  }
  return nullptr;
}

std::unique_ptr<t406::TForm1> NewForm() { return std::make_unique<t406::TForm1>(std::nullopt); }

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(ScreenNamed("small") && ScreenNamed("large"), "the offscreen screens were not set up");
    QCOMPARE(ScreenNamed("small")->availableGeometry().size(), QSize(800, 600));
  }

  // Beside the main window where a side has room (right first), inside the area always,
  // never larger than it; at its full size on any side before it is shrunk to a side's
  // room; shrunk, not below its least size; over the main window only where no side has
  // room even for that.
  void companionPlaces_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("place");
    const QSize least(640, 400);
    QTest::newRow("right") << QRect(0, 0, 800, 730) << QSize(960, 600) << QRect(0, 0, 1920, 1200)
                           << QRect(808, 0, 960, 600);
    QTest::newRow("right, slid up into the area") << QRect(0, 700, 800, 400) << QSize(960, 600) << QRect(0, 0, 1920, 1200)
                                                  << QRect(808, 600, 960, 600);
    QTest::newRow("left") << QRect(1000, 100, 800, 730) << QSize(960, 600) << QRect(0, 0, 1920, 1200)
                          << QRect(32, 100, 960, 600);
    QTest::newRow("below") << QRect(100, 0, 800, 730) << QSize(960, 400) << QRect(0, 0, 1200, 1200)
                           << QRect(100, 738, 960, 400);
    QTest::newRow("no room: over it, smaller") << QRect(0, 0, 786, 566) << QSize(960, 600) << QRect(0, 0, 800, 600)
                                               << QRect(160, 150, 640, 450);
    QTest::newRow("scale 1 on 1600x1200: right, shrunk to its room")
        << QRect(0, 0, 799, 723) << QSize(960, 600) << QRect(0, 0, 1600, 1200) << QRect(807, 0, 793, 600);
    QTest::newRow("left, shrunk to its room") << QRect(900, 0, 799, 723) << QSize(960, 600) << QRect(0, 0, 1700, 1200)
                                              << QRect(0, 0, 892, 600);
    QTest::newRow("right too narrow: below, shrunk to its room")
        << QRect(0, 0, 1000, 700) << QSize(960, 600) << QRect(0, 0, 1200, 1200) << QRect(0, 708, 960, 492);
    QTest::newRow("full size below before shrunk to the right")
        << QRect(0, 0, 800, 500) << QSize(960, 600) << QRect(0, 0, 1500, 1200) << QRect(0, 508, 960, 600);
    QTest::newRow("each side under the least size: over it")
        << QRect(0, 0, 1000, 900) << QSize(960, 600) << QRect(0, 0, 1640, 1200) << QRect(680, 600, 960, 600);
    QTest::newRow("a panel at the top") << QRect(0, 40, 800, 730) << QSize(960, 1300) << QRect(0, 40, 1920, 1160)
                                        << QRect(808, 40, 960, 1160);
  }
  void companionPlaces() {
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QRect, area);
    QFETCH(QRect, place);
    QCOMPARE(CompanionPlace(main, size, QSize(640, 400), area), place);
  }

  // At scale 2 on the small screen the window, frame and all, lies inside the available
  // area; the page keeps its size and scrolls, so the keyboard and the counters can be
  // brought into sight.
  void aSmallScreenScrollsThePage() {
    QScreen* small = ScreenNamed("small");
    auto form = NewForm();
    t406::TForm1* page = form.get();
    std::unique_ptr<QWidget> window = t406::FitToScreen(std::move(form), small);
    auto* scroller = qobject_cast<t406::TScreenFitWindow*>(window.get());
    QVERIFY(scroller != nullptr);
    QCOMPARE(scroller->Form(), page);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect area = small->availableGeometry();
    QVERIFY2(area.contains(window->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(window->frameGeometry().x()).arg(window->frameGeometry().y()).arg(window->frameGeometry().width()).arg(window->frameGeometry().height())));
    QCOMPARE(page->size(), t406::layout::kLeastClientSize);
    QCOMPARE(window->windowTitle(), page->windowTitle());
    auto* counter = page->findChild<t406::TCounterLabel*>(QStringLiteral("lblCount"));
    QVERIFY(counter != nullptr);
    const auto shown = [&] {
      const QRect inView(counter->mapTo(scroller->viewport(), QPoint(0, 0)), counter->size());
      return scroller->viewport()->rect().contains(inView);
    };
    QVERIFY(!shown());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
    QVERIFY(shown());
  }

  // Where the window fits, it is the form itself, at its own size.
  void aLargeScreenChangesNothing() {
    auto form = NewForm();
    QWidget* page = form.get();
    std::unique_ptr<QWidget> window = t406::FitToScreen(std::move(form), ScreenNamed("large"));
    QCOMPARE(window.get(), page);
  }

  // The Signal Path window opens inside the available area, beside the main window where
  // there is room, sized to fit; closed and opened again it comes back where and as large
  // as the operator left it.
  void theSignalPathOpensBesideAndKeepsItsPlace_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("beside");
    QTest::newRow("large") << "large" << true;
    QTest::newRow("small") << "small" << false;
  }
  void theSignalPathOpensBesideAndKeepsItsPlace() {
    QFETCH(QString, screen);
    QFETCH(bool, beside);
    QScreen* on = ScreenNamed(qPrintable(screen));
    const QRect area = on->availableGeometry();
    auto form = NewForm();
    t406::TForm1* page = form.get();
    std::unique_ptr<QWidget> window = t406::FitToScreen(std::move(form), on);
    window->move(area.topLeft());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* path = page->findChild<t406::TSignalPath*>(QStringLiteral("SignalPath"));
    path->Toggle();
    QWidget* view = path->View();
    QVERIFY(view != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QRect frame = view->frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("the Signal Path window at %1,%2 %3x%4 goes beyond the available area").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    QCOMPARE(!view->frameGeometry().intersects(window->frameGeometry()), beside);
    QVERIFY(view->width() >= view->minimumWidth() && view->height() >= view->minimumHeight());

    const QRect given(area.topLeft() + QPoint(30, 40), QSize(700, 450));
    view->setGeometry(given);
    path->Toggle();
    QTRY_VERIFY(path->View() == nullptr);
    path->Toggle();
    QVERIFY(path->View() != nullptr);
    QCOMPARE(path->View()->geometry(), given);
    path->Toggle();
  }
};

int main(int argc, char* argv[]) {
  QTemporaryDir folder;
  const QString config = folder.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly) || file.write(kScreens) < 0) return 1;
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  ScreenFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ScreenFitTest.moc"
