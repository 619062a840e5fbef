// A right click anywhere on a reel switches its view once, however it is delivered;
// no menu ever opens.
#include <QApplication>
#include <QContextMenuEvent>

#include "ReelFace.h"

using namespace t406;
using namespace t406::test;

namespace {

// Sends clicks and context menu requests to a reel's view and to its children, in the different
// event orders in which one right click may arrive, and checks which view is shown afterwards.
// Deliver plays one such order on one widget, and a table combines the orders with the widgets of
// both views. The remaining tests look at what is visible after a switch, and at whether pins,
// letters and changed settings are right when the position view comes back.
enum class Delivery { Release, Request, KeyboardRequest, X11, X11Double, LeftClick };

// sendEvent delivers before it returns, so the event can live on the stack and the request lands
// exactly where Deliver places it between press and release.
void SendRequest(QWidget* target, QContextMenuEvent::Reason reason) {
  const QPoint at = target->rect().center();
  QContextMenuEvent request(reason, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &request);
}

// Sends the double-click event alone, so that Deliver can put it after the second press and
// request. The right button is given as held because its release is still to come.
void SendDoubleClickEvent(QWidget* target) {
  const QPointF at = target->rect().center();
  QMouseEvent event(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::RightButton, Qt::RightButton, {});
  QApplication::sendEvent(target, &event);
}

// Release sends no request and the two Request kinds send no button events, so either must be
// enough to switch. X11 brings both for one click.
void Deliver(QWidget* target, Delivery delivery) {
  const QPoint at = target->rect().center();
  switch (delivery) {
    case Delivery::Release:
      return QTest::mouseClick(target, Qt::RightButton, {}, at);
    case Delivery::Request:
      return SendRequest(target, QContextMenuEvent::Mouse);
    case Delivery::KeyboardRequest:
      return SendRequest(target, QContextMenuEvent::Keyboard);
    // The request comes while the button is still down. It and the release belong to one click, so
    // acting on both would switch there and back and seem to do nothing.
    case Delivery::X11:
      QTest::mousePress(target, Qt::RightButton, {}, at);
      SendRequest(target, QContextMenuEvent::Mouse);
      return QTest::mouseRelease(target, Qt::RightButton, {}, at);
    // Two full clicks, the second with a double-click event added. They must switch twice, which
    // ends in the starting view; that is why the table has false for it.
    case Delivery::X11Double:
      Deliver(target, Delivery::X11);
      QTest::mousePress(target, Qt::RightButton, {}, at);
      SendRequest(target, QContextMenuEvent::Mouse);
      SendDoubleClickEvent(target);
      return QTest::mouseRelease(target, Qt::RightButton, {}, at);
    case Delivery::LeftClick:
      return QTest::mouseClick(target, Qt::LeftButton, {}, at);
  }
}

}  // namespace

class ReelSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void eachClickSwitchesOnce_data();
  void eachClickSwitchesOnce();
  void settingsViewShowsOnlyBoxes();
  void pinMarkersReturnAtOnce();
  void changesInSettingsShowOnReturn();
};

// Six deliveries on twelve targets make 72 rows. Each target is listed with the view in which it
// is visible, and a target without a name is the view's own surface.
void ReelSwitchTest::eachClickSwitchesOnce_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<bool>("fromSettings");
  QTest::addColumn<int>("delivery");
  QTest::addColumn<bool>("switches");
  const struct {
    const char* name;
    Delivery delivery;
    bool switches;
  } deliveries[] = {
      {"release", Delivery::Release, true},
      {"request", Delivery::Request, true},
      {"keyboard request", Delivery::KeyboardRequest, true},
      {"X11 press-request-release", Delivery::X11, true},
      {"X11 double click", Delivery::X11Double, false},
      {"left click", Delivery::LeftClick, false},
  };
  const struct {
    const char* name;
    bool fromSettings;
  } targets[] = {
      {"CipherViews[0]", false}, {"CipherViews[3]", false}, {"CipherViews[6]", false},
      {"BlockPinShapes[1]", false}, {"UpDownButton", false}, {"", false},
      {"CBoxReelName", true}, {"CBoxMazeModulName", true}, {"CBoxMazeModulSide", true},
      {"CBoxOuterRimShift", true}, {"CBoxWiringMazeShift", true}, {"", true},
  };
  for (const auto& target : targets) {
    for (const auto& delivery : deliveries) {
      const char* where = *target.name ? target.name : (target.fromSettings ? "settings surface" : "position surface");
      QTest::addRow("%s, %s", where, delivery.name)
          << QString::fromLatin1(target.name) << target.fromSettings << static_cast<int>(delivery.delivery)
          << delivery.switches;
    }
  }
}

void ReelSwitchTest::eachClickSwitchesOnce() {
  QFETCH(QString, target);
  QFETCH(bool, fromSettings);
  QFETCH(int, delivery);
  QFETCH(bool, switches);
  ReelFace face;
  face.reel.SetIndexActCipher(0);  // the pin of row 1 is set here
  if (fromSettings) QTest::mouseClick(&face.view, Qt::RightButton);
  QCOMPARE(face.view.GetShowSettings(), fromSettings);
  QWidget* widget = target.isEmpty() ? &face.view : face.Child(target);
  QVERIFY(widget);
  // Events sent straight to a hidden widget would still be delivered, so visibility is checked
  // first. For the marker it depends on the position set above.
  QVERIFY(widget->isVisible());

  Deliver(widget, static_cast<Delivery>(delivery));
  // For two bools, != is exclusive or: starting in settings with a switch expects false, without
  // one true.
  QCOMPARE(face.view.GetShowSettings(), fromSettings != switches);
  // A left click opens a settings box's list, as it should; a right click opens nothing.
  if (static_cast<Delivery>(delivery) != Delivery::LeftClick) QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void ReelSwitchTest::settingsViewShowsOnlyBoxes() {
  ReelFace face;
  QTest::mouseClick(face.view.CipherViews()[2], Qt::RightButton);
  QVERIFY(face.view.GetShowSettings());
  QCOMPARE(face.view.GetColor(), QColor(0x6B, 0x69, 0x69));
  for (const QLabel* window : face.view.CipherViews()) QVERIFY(!window->isVisible());
  for (const TBlockPinShape* marker : face.view.BlockPinShapes()) QVERIFY(!marker->isVisible());
  QVERIFY(!face.view.UpDownButton()->isVisible());
  for (const TReelComboBox* box : face.view.SettingsBoxes()) QVERIFY(box->isVisible());

  QTest::mouseClick(face.view.CBoxOuterRimShift(), Qt::RightButton);
  QVERIFY(!face.view.GetShowSettings());
  QCOMPARE(face.view.GetColor(), QColor(0xA7, 0xA5, 0xA5));
  // Markers are left out here because their visibility depends on the pins as well as the view.
  for (const QLabel* window : face.view.CipherViews()) QVERIFY(window->isVisible());
  QVERIFY(face.view.UpDownButton()->isVisible());
  for (const TReelComboBox* box : face.view.SettingsBoxes()) QVERIFY(!box->isVisible());
}

void ReelSwitchTest::pinMarkersReturnAtOnce() {
  ReelFace face;
  face.reel.SetIndexActCipher(0);
  QList<bool> shown;
  for (int row = 0; row < TCipherReelView::kRows; ++row) shown << face.MarkerShown(row);
  // Without at least one marker shown, the comparison at the end would also pass if the markers
  // never came back.
  QVERIFY(shown.contains(true));
  // Nothing turns the reel between the clicks, so the markers must return by the switch alone and
  // not wait for the next step.
  QTest::mouseClick(&face.view, Qt::RightButton);
  QTest::mouseClick(&face.view, Qt::RightButton);
  for (int row = 0; row < TCipherReelView::kRows; ++row) QCOMPARE(face.MarkerShown(row), shown[row]);
}

// The letters and markers are hidden while the settings change, so they must be up to date when
// the view returns, without a further move of the reel.
void ReelSwitchTest::changesInSettingsShowOnReturn() {
  ReelFace face;
  face.reel.SetIndexActCipher(0);
  QTest::mouseClick(&face.view, Qt::RightButton);
  ChooseByKeys(face.view.CBoxReelName(), 3);
  ChooseByKeys(face.view.CBoxOuterRimShift(), 5);
  QTest::mouseClick(face.view.CBoxReelName(), Qt::RightButton);
  const auto& pins = face.reel.GetLocalBlockPins();
  for (int row = 0; row < TCipherReelView::kRows; ++row) {
    // The usual row rule with position 0: row 0 reads pin 3, row 3 pin 0 and row 4 pin 29.
    QCOMPARE(face.MarkerShown(row), pins[(3 - row + 30) % 30] != 0);
    const bool typeLetter = face.view.CipherViews()[row]->text() == LetterAt(0, 3);
    // Demands red where the text is the type's letter and forbids it elsewhere. Type 3 at position
    // 0 belongs in row 0, as 0 + 3 - 0 = 3.
    QCOMPARE(face.view.CipherViews()[row]->palette().color(QPalette::WindowText) == QColor(Qt::red), typeLetter);
  }
}

QTEST_MAIN(ReelSwitchTest)
#include "ReelSwitchTest.moc"
