// One key cap: mouse, simulated keys, direct clicks, focus, look and names.
#include <QLineEdit>
#include <QtTest>

#include "KeyCapText.h"
#include "MySpeedButton.h"

using namespace t406;

namespace {

// Where the pointer is when the button comes up: at the cap's centre, or 20 pixels past its right
// edge.
enum class Release { Inside, Outside };

}  // namespace

// The macro specialises a template of the global namespace, so it stands after the unnamed
// namespace closes. It registers Release for the data column that addColumn and QFETCH share.
Q_DECLARE_METATYPE(Release)

class TestKeyCap : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before every data row as well as before every plain test, so each starts
  // with a cap that is up, live and has no clicks counted. Several tests rely on that live state
  // and never call SetEnablePress.
  void init() {
    host = std::make_unique<QWidget>();
    host->resize(785, 689);
    edit = new QLineEdit(host.get());
    edit->setGeometry(10, 10, 100, 20);
    cap = new TMySpeedButton(host.get());
    cap->SetKeyCap(*FindCapByName("sbtn_F"));
    clicks = std::make_unique<QSignalSpy>(cap, &QAbstractButton::clicked);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
  }
  void cleanup() {
    // The spy goes first so that it does not outlive the cap it watches; deleting the host then
    // deletes its children, the line edit and the cap.
    clicks.reset();
    host.reset();
  }

  void mouse_data() {
    QTest::addColumn<bool>("live");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Release>("release");
    QTest::addColumn<bool>("downWhileHeld");
    QTest::addColumn<int>("strokes");
    QTest::newRow("live, left, released on the cap") << true << Qt::LeftButton << Release::Inside << true << 1;
    QTest::newRow("live, left, released outside") << true << Qt::LeftButton << Release::Outside << true << 0;
    QTest::newRow("live, right") << true << Qt::RightButton << Release::Inside << false << 0;
    QTest::newRow("live, middle") << true << Qt::MiddleButton << Release::Inside << false << 0;
    QTest::newRow("dead, left, released on the cap") << false << Qt::LeftButton << Release::Inside << false << 0;
    QTest::newRow("dead, right") << false << Qt::RightButton << Release::Inside << false << 0;
  }
  void mouse() {
    QFETCH(bool, live);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Release, release);
    QFETCH(bool, downWhileHeld);
    QFETCH(int, strokes);
    cap->SetEnablePress(live);
    const QPoint inside = cap->rect().center();
    QTest::mousePress(cap, button, {}, inside);
    QCOMPARE(cap->isDown(), downWhileHeld);
    // Only x changes: the point keeps the centre's height and moves beyond the right edge, so the
    // release still goes to the cap but lies outside its rectangle.
    const QPoint at = release == Release::Inside ? inside : QPoint(cap->width() + 20, inside.y());
    QTest::mouseRelease(cap, button, {}, at);
    QVERIFY(!cap->isDown());
    QCOMPARE(clicks->count(), strokes);
  }

  // While the left button is held the cap is down over the pointer and up away from it.
  void followsThePointer() {
    const QPoint inside = cap->rect().center();
    const QPoint outside(cap->width() + 20, inside.y());
    QTest::mousePress(cap, Qt::LeftButton, {}, inside);
    // No button causes a move, so the button argument is NoButton while the mask of held buttons
    // carries LeftButton. QAbstractButton follows the pointer only while the left button is in
    // that mask.
    QMouseEvent away(QEvent::MouseMove, outside, cap->mapToGlobal(outside), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(cap, &away);
    QVERIFY(!cap->isDown());
    QMouseEvent back(QEvent::MouseMove, inside, cap->mapToGlobal(inside), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(cap, &back);
    QVERIFY(cap->isDown());
    QTest::mouseRelease(cap, Qt::LeftButton, {}, inside);
    // Going off the cap and back loses nothing: the release over it still makes exactly one click.
    QCOMPARE(clicks->count(), 1);
  }

  void mouseDown_data() {
    QTest::addColumn<bool>("live");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("down");
    QTest::newRow("live, left") << true << Qt::LeftButton << true;
    QTest::newRow("live, right") << true << Qt::RightButton << false;
    QTest::newRow("dead, left") << false << Qt::LeftButton << false;
  }
  void mouseDown() {
    QFETCH(bool, live);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, down);
    QSignalSpy pressed(cap, &QAbstractButton::pressed);
    cap->SetEnablePress(live);
    // Calls the handler directly, with no mouse event and no release to follow, so the test counts
    // the pressed signal instead of clicked.
    cap->MouseDown(button, Qt::NoModifier, 5, 5);
    QCOMPARE(cap->isDown(), down);
    QCOMPARE(pressed.count(), down ? 1 : 0);
  }

  // The cap's own key operations; "dead" in a column means EnablePress false at that step.
  void simulatedKeys_data() {
    QTest::addColumn<bool>("liveAtDown");
    QTest::addColumn<bool>("liveAtUp");
    QTest::addColumn<bool>("downAfterDown");
    QTest::addColumn<bool>("downAfterUp");
    QTest::addColumn<int>("strokes");
    QTest::newRow("live throughout") << true << true << true << false << 1;
    QTest::newRow("dead throughout") << false << false << false << false << 0;
    // A release cannot click by itself: the dead press never put the cap down, so the live release
    // finds nothing to finish.
    QTest::newRow("dead at the press, live at the release") << false << true << false << false << 0;
    // SimulateKeyUp does nothing on a dead cap, so the cap stays down. Bringing it up without a
    // click is the work of CancelKeyPress.
    QTest::newRow("live at the press, dead at the release") << true << false << true << true << 0;
  }
  void simulatedKeys() {
    QFETCH(bool, liveAtDown);
    QFETCH(bool, liveAtUp);
    QFETCH(bool, downAfterDown);
    QFETCH(bool, downAfterUp);
    QFETCH(int, strokes);
    cap->SetEnablePress(liveAtDown);
    cap->SimulateKeyDown();
    QCOMPARE(cap->isDown(), downAfterDown);
    cap->SetEnablePress(liveAtUp);
    cap->SimulateKeyUp();
    QCOMPARE(cap->isDown(), downAfterUp);
    QCOMPARE(clicks->count(), strokes);
  }

  void cancelKeyPressBringsTheCapUpWithoutAClick() {
    cap->SimulateKeyDown();
    QVERIFY(cap->IsHeldByKey());
    cap->CancelKeyPress();
    QVERIFY(!cap->isDown());
    // The key's real release may still arrive after a cancel; it must find no press to complete,
    // or a cancelled key would click.
    cap->SimulateKeyUp();
    QCOMPARE(clicks->count(), 0);
  }

  void cancelKeyPressLeavesAMouseHeldCapDown() {
    QTest::mousePress(cap, Qt::LeftButton, {}, cap->rect().center());
    // CancelKeyPress ends a press made by SimulateKeyDown and leaves one made by the mouse, whose
    // own release still clicks.
    cap->CancelKeyPress();
    QVERIFY(cap->isDown());
    QTest::mouseRelease(cap, Qt::LeftButton, {}, cap->rect().center());
    QCOMPARE(clicks->count(), 1);
  }

  void directClickFiresOnADeadCap() {
    cap->SetEnablePress(false);
    // EnablePress gates the mouse and the simulated keys but not click(). It is not Qt's enabled
    // state, since click() on a disabled QAbstractButton does nothing.
    cap->click();
    QCOMPARE(clicks->count(), 1);
  }

  void keysSentToTheCapPressNothing() {
    // A plain QAbstractButton clicks on Space. The cap must not, since keys reach it through
    // SimulateKeyDown and SimulateKeyUp, and one key could otherwise strike twice.
    QTest::keyClick(cap, Qt::Key_Space);
    QVERIFY(!cap->isDown());
    QCOMPARE(clicks->count(), 0);
  }

  void clickingLeavesTheFocusWhereItWas() {
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
    edit->setFocus();
    // Focus may arrive some time after setFocus, so this polls; it must be settled before the
    // click, or the later comparison proves nothing.
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::mouseClick(cap, Qt::LeftButton, {}, cap->rect().center());
    QCOMPARE(clicks->count(), 1);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(cap->focusPolicy(), Qt::NoFocus);
  }

  void deadLooksLikeLive() {
    const QImage live = cap->grab().toImage();
    cap->SetEnablePress(false);
    QCOMPARE(cap->grab().toImage(), live);
    // Shows that the image comparison can fail: a cap that is down draws differently, so the
    // equality above is not just two blank pictures. It also shows that setDown works on a dead
    // cap.
    cap->setDown(true);
    QVERIFY(cap->grab().toImage() != live);
  }

  void takesItsPlaceFromTheTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QRect>("place");
    // The rows take the caps at both ends of each letter row, then the space bar. The rows of caps
    // lie 56 pixels apart: y is 432, 488, 544 and 600. The tag is the key index that other tests
    // record as the stroke.
    QTest::newRow("sbtn_2") << "sbtn_2" << 29 << QRect(15, 432, 45, 45);
    QTest::newRow("sbtn_Q") << "sbtn_Q" << 20 << QRect(665, 432, 45, 45);
    QTest::newRow("sbtn_7") << "sbtn_7" << 19 << QRect(47, 488, 45, 45);
    QTest::newRow("sbtn_5") << "sbtn_5" << 6 << QRect(632, 488, 45, 45);
    QTest::newRow("sbtn_Y") << "sbtn_Y" << 28 << QRect(80, 544, 45, 45);
    QTest::newRow("sbtn_8") << "sbtn_8" << 27 << QRect(600, 544, 45, 45);
    QTest::newRow("sbtn_space") << "sbtn_space" << 30 << QRect(224, 600, 281, 45);
  }
  void takesItsPlaceFromTheTable() {
    QFETCH(QString, name);
    QFETCH(int, tag);
    QFETCH(QRect, place);
    // The cap already stands for sbtn_F from init, so this also checks that a second SetKeyCap
    // replaces the name, tag and place of the first.
    cap->SetKeyCap(*FindCapByName(name.toStdString()));
    QCOMPARE(cap->objectName(), name);
    QCOMPARE(cap->GetTag(), tag);
    QCOMPARE(cap->geometry(), place);
  }

  void accessibleName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");
    // The name lists the lower right label, then the lower left, then the upper left; the upper
    // right one appears in the description alone. Here that gives F, А and 5, and leaves out Ř.
    QTest::newRow("sbtn_F") << "sbtn_F"
                            << "F, А, 5"
                            << "upper left 5, upper right Ř, lower left А, lower right F";
    // With no upper labels, both texts simply leave those parts out, with no empty places or stray
    // commas.
    QTest::newRow("sbtn_2") << "sbtn_2"
                            << "2, Й"
                            << "lower left Й, lower right 2";
    QTest::newRow("sbtn_R") << "sbtn_R"
                            << "R, К, №"
                            << "upper left №, upper right 3, lower left К, lower right R";
    // A single label across the top is described as "top" and takes the third place in the name,
    // where the upper left label stands otherwise.
    QTest::newRow("sbtn_7") << "sbtn_7"
                            << "A 7, Ф, 1..."
                            << "top 1..., lower left Ф, lower right A 7";
    QTest::newRow("sbtn_A") << "sbtn_A"
                            << "7 A, Б, 8"
                            << "upper left 8, upper right Ä, lower left Б, lower right 7 A";
    QTest::newRow("sbtn_space") << "sbtn_space"
                                << "Space"
                                << "space bar";
  }
  void accessibleName() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);
    cap->SetKeyCap(*FindCapByName(name.toStdString()));
    QCOMPARE(cap->accessibleName(), accessibleName);
    QCOMPARE(cap->accessibleDescription(), description);
  }

 private:
  // Owns the two widgets below; their pointers are valid from init to cleanup.
  std::unique_ptr<QWidget> host;
  QLineEdit* edit = nullptr;
  TMySpeedButton* cap = nullptr;
  std::unique_ptr<QSignalSpy> clicks;
};

QTEST_MAIN(TestKeyCap)
#include "KeyCapTest.moc"
