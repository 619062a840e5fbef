// The up/down control on its own: its arrows, wrap, keys and held arrows.
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "UpDown.h"

using namespace t406;

namespace {

enum class Press { TopArrow, BottomArrow, UpKey, DownKey };

// Clicks land on the centre of the rectangle the control itself reports, so the tests don't depend
// on its layout. btNext is the top arrow and btPrev the bottom one.
void Give(TUpDown& upDown, Press press) {
  switch (press) {
    case Press::TopArrow: return QTest::mouseClick(&upDown, Qt::LeftButton, {}, upDown.ArrowRect(btNext).center());
    case Press::BottomArrow: return QTest::mouseClick(&upDown, Qt::LeftButton, {}, upDown.ArrowRect(btPrev).center());
    case Press::UpKey: return QTest::keyClick(&upDown, Qt::Key_Up);
    case Press::DownKey: return QTest::keyClick(&upDown, Qt::Key_Down);
  }
}

}  // namespace

class UpDownTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void arrowsMoveAndWrap_data();
  void arrowsMoveAndWrap();
  void withoutWrapArrowsStop_data();
  void withoutWrapArrowsStop();
  void programPositionIsKeptInRangeAndSilent_data();
  void programPositionIsKeptInRangeAndSilent();
  void otherButtonsAndKeysPass();
  void arrowKeysOffPass();
  void heldArrowRepeats();

 private:
  // Made in init and dropped in cleanup, so no position, wrap setting or running repeat passes
  // from one test to the next.
  std::unique_ptr<TUpDown> UpDown;
};

// Qt Test calls this before each test function and again before each data row. The range holds 30
// positions, -29 to 0, and wrap starts on; a test that needs it off must turn it off itself.
void UpDownTest::init() {
  UpDown = std::make_unique<TUpDown>();
  UpDown->SetRange(-29, 0);
  UpDown->SetWrap(true);
  UpDown->resize(13, 167);
  UpDown->show();
}

void UpDownTest::cleanup() { UpDown.reset(); }

void UpDownTest::arrowsMoveAndWrap_data() {
  QTest::addColumn<int>("start");
  // Enum values travel through the table as int and are cast back in the test, so the columns need
  // no meta type for them.
  QTest::addColumn<int>("press");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("button");
  QTest::newRow("top arrow from -5") << -5 << int(Press::TopArrow) << -4 << int(btNext);
  // A step up from the maximum 0 has nowhere to go but the minimum, so one press gives -29, not 1.
  QTest::newRow("top arrow wraps 0 to -29") << 0 << int(Press::TopArrow) << -29 << int(btNext);
  QTest::newRow("bottom arrow from -5") << -5 << int(Press::BottomArrow) << -6 << int(btPrev);
  QTest::newRow("bottom arrow wraps -29 to 0") << -29 << int(Press::BottomArrow) << 0 << int(btPrev);
  QTest::newRow("Up key wraps 0 to -29") << 0 << int(Press::UpKey) << -29 << int(btNext);
  QTest::newRow("Down key from -1") << -1 << int(Press::DownKey) << -2 << int(btPrev);
  QTest::newRow("Down key wraps -29 to 0") << -29 << int(Press::DownKey) << 0 << int(btPrev);
}

void UpDownTest::arrowsMoveAndWrap() {
  QFETCH(int, start);
  QFETCH(int, press);
  QFETCH(int, position);
  QFETCH(int, button);
  UpDown->SetPosition(start);
  // Set up after SetPosition, so that the one click counted below can come from the press alone.
  QSignalSpy clicks(UpDown.get(), &TUpDown::Click);
  Give(*UpDown, static_cast<Press>(press));
  QCOMPARE(UpDown->Position(), position);
  QCOMPARE(clicks.count(), 1);
  QCOMPARE(clicks.at(0).at(0).value<TUDBtnType>(), static_cast<TUDBtnType>(button));
}

void UpDownTest::withoutWrapArrowsStop_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("press");
  QTest::addColumn<int>("position");
  QTest::newRow("top arrow at 0") << 0 << int(Press::TopArrow) << 0;
  QTest::newRow("bottom arrow at -29") << -29 << int(Press::BottomArrow) << -29;
}

// init left wrap on, so it is turned off before the press; at either end of the range the position
// must then stay where it was.
void UpDownTest::withoutWrapArrowsStop() {
  QFETCH(int, start);
  QFETCH(int, press);
  QFETCH(int, position);
  UpDown->SetWrap(false);
  UpDown->SetPosition(start);
  Give(*UpDown, static_cast<Press>(press));
  QCOMPARE(UpDown->Position(), position);
}

void UpDownTest::programPositionIsKeptInRangeAndSilent_data() {
  QTest::addColumn<int>("given");
  QTest::addColumn<int>("shown");
  QTest::newRow("-12") << -12 << -12;
  // Wrap is still on here, yet a position given by the program is clamped: 3 becomes 0, where
  // wrapping would have given -27.
  QTest::newRow("above the maximum") << 3 << 0;
  QTest::newRow("below the minimum") << -30 << -29;
}

void UpDownTest::programPositionIsKeptInRangeAndSilent() {
  QFETCH(int, given);
  QFETCH(int, shown);
  QSignalSpy clicks(UpDown.get(), &TUpDown::Click);
  UpDown->SetPosition(given);
  QCOMPARE(UpDown->Position(), shown);
  QCOMPARE(clicks.count(), 0);
}

// The position is compared with 0, where the control stands after init. With wrap on, even an
// upward step from there would show, as -29.
void UpDownTest::otherButtonsAndKeysPass() {
  QSignalSpy clicks(UpDown.get(), &TUpDown::Click);
  QTest::mouseClick(UpDown.get(), Qt::RightButton, {}, UpDown->ArrowRect(btNext).center());
  QTest::mouseClick(UpDown.get(), Qt::MiddleButton, {}, UpDown->ArrowRect(btPrev).center());
  QTest::keyClick(UpDown.get(), Qt::Key_Left);
  QTest::keyClick(UpDown.get(), Qt::Key_PageUp);
  QCOMPARE(clicks.count(), 0);
  QCOMPARE(UpDown->Position(), 0);
}

// With wrap on, an Up key that was still taken would move 0 to -29, so an unchanged 0 proves that
// the key was ignored.
void UpDownTest::arrowKeysOffPass() {
  UpDown->SetArrowKeys(false);
  QTest::keyClick(UpDown.get(), Qt::Key_Up);
  QCOMPARE(UpDown->Position(), 0);
}

void UpDownTest::heldArrowRepeats() {
  UpDown->SetPosition(-10);
  // The press and the release use the same point, so the pointer stays on the bottom arrow for the
  // whole hold.
  const QPoint bottom = UpDown->ArrowRect(btPrev).center();
  QTest::mousePress(UpDown.get(), Qt::LeftButton, {}, bottom);
  QCOMPARE(UpDown->Position(), -11);
  // The press itself made the step to -11, so reaching -13 takes at least two repeats. The macro
  // keeps the event loop running while it waits, which lets the control's timing work; 5000 ms is
  // the limit, not the usual wait.
  QTRY_VERIFY_WITH_TIMEOUT(UpDown->Position() <= -13, 5000);
  QTest::mouseRelease(UpDown.get(), Qt::LeftButton, {}, bottom);
  // Read after the release, since the number of repeats by then depends on timing. The wait that
  // follows gives a repeat that had not stopped time to show itself.
  const int released = UpDown->Position();
  QTest::qWait(400);
  QCOMPARE(UpDown->Position(), released);
}

QTEST_MAIN(UpDownTest)
#include "UpDownTest.moc"
