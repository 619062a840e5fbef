// The five settings boxes: their items and looks, the shift-box colours, what changes
// them and what never does, and the machine coding with what the operator chose.
#include <QApplication>
#include <QWheelEvent>
#include <array>

#include "CipherMachine.h"
#include "CodePage.h"
#include "ReelFace.h"

using namespace t406;
using namespace t406::test;

namespace {

// Sends the event straight to the widget and returns once it is handled. A positive delta turns
// the wheel away from the user, and 120 is one notch of an ordinary wheel. If the target ignores
// the event, Qt offers it to the parent, so a turn over a box can also reach the reel's surface.
void Wheel(QWidget* target, int delta) {
  const QPointF at = target->rect().center();
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &wheel);
}

int Strike(TCipherMachine& machine, int key) {
  // -2 is neither a key index nor the -1 of a missing contact, so a strike whose callback never
  // ran stands out. The value is read straight after the click, so the callback must have run by
  // then.
  int printed = -2;
  machine.BitBtn12Click(key, kEncipher, [&](std::int16_t result) { printed = result; });
  return printed;
}

}  // namespace

// Qt Test runs each slot once for every row that its _data partner adds, and QFETCH reads the
// row's columns by name and type, so both halves must change together. The tests share no members:
// each builds its own reel or machine, and the order of the slots does not matter.
class ReelBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void boxesOfferTheirItems_data();
  void boxesOfferTheirItems();
  void listsDropTheirRows_data();
  void listsDropTheirRows();
  void shiftColoursFollowTheOperator_data();
  void shiftColoursFollowTheOperator();
  void otherChoicesLeaveTheShiftColours();
  void wheelChangesNothing_data();
  void wheelChangesNothing();
  void arrowKeysStayInTheReel_data();
  void arrowKeysStayInTheReel();
  void tabWalksTheBoxes();
  void nextKeystrokeUsesTheChoice_data();
  void nextKeystrokeUsesTheChoice();
};

// Type boxes offer ten items and shift boxes one for each of the 30 letters. Only the side box is
// numbered instead of lettered.
void ReelBoxesTest::boxesOfferTheirItems_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("items");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<bool>("lettered");
  QTest::newRow("reel type") << "CBoxReelName" << 10 << "Rotor Type (A,...,K)" << true;
  QTest::newRow("maze type") << "CBoxMazeModulName" << 10 << "Wiring Maze Type (A,...,K)" << true;
  QTest::newRow("maze side") << "CBoxMazeModulSide" << 2 << "Wiring Maze Side (1,2)" << false;
  QTest::newRow("rim shift") << "CBoxOuterRimShift" << 30 << "Outer Rim Shift (A,...)" << true;
  QTest::newRow("maze shift") << "CBoxWiringMazeShift" << 30 << "Wiring Maze Shift (A,...)" << true;
}

// The boxes are found by object name, so renaming a child in the view breaks these rows. Item
// indices start at 0 while side numbers start at 1: index 1 of the side box must read "2".
void ReelBoxesTest::boxesOfferTheirItems() {
  QFETCH(QString, box);
  QFETCH(int, items);
  QFETCH(QString, hint);
  QFETCH(bool, lettered);
  ReelFace face;
  auto* settings = face.view.findChild<TReelComboBox*>(box);
  QVERIFY(settings);
  QCOMPARE(settings->count(), items);
  QCOMPARE(settings->toolTip(), hint);
  QCOMPARE(settings->Lettered(), lettered);
  QVERIFY(!settings->isEditable());
  QCOMPARE(settings->width(), 40);
  QCOMPARE(settings->font().bold(), !lettered);
  QCOMPARE(settings->font().pixelSize(), 21);
  for (int i = 0; i < items; ++i) {
    // A lettered item carries its letter as text, which a screen reader reads.
    QCOMPARE(settings->itemText(i), lettered ? CipherLetter(i) : QString::number(i + 1));
  }
  // The option is only 10 pixels high, so a height of 26 can come only from the delegate itself,
  // not from the rectangle it was given.
  if (lettered) {
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 40, 10);
    QCOMPARE(settings->ListDelegate()->sizeHint(option, settings->model()->index(0, 0)).height(), 26);
  }
}

// A list shows at most ten rows: the 30 rim shifts must scroll, while the two sides get a list of
// just two rows.
void ReelBoxesTest::listsDropTheirRows_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("rows");
  QTest::newRow("reel type") << "CBoxReelName" << 10;
  QTest::newRow("rim shift") << "CBoxOuterRimShift" << 10;
  QTest::newRow("maze side") << "CBoxMazeModulSide" << 2;
}

void ReelBoxesTest::listsDropTheirRows() {
  QFETCH(QString, box);
  QFETCH(int, rows);
  ReelFace face;
  // A right click switches the reel to its settings view, where the boxes are shown; a list can be
  // opened sensibly only after that.
  QTest::mouseClick(&face.view, Qt::RightButton);
  auto* settings = face.view.findChild<TReelComboBox*>(box);
  settings->showPopup();
  QAbstractItemView* list = settings->List();
  // Opening may take a few turns of the event loop, so this polls; measuring earlier could read a
  // list not yet laid out.
  QTRY_VERIFY(list->isVisible());
  const int rowHeight = list->visualRect(list->model()->index(0, 0)).height();
  // Integer division drops a strip smaller than a row: with rows of 26 pixels, a viewport of 260
  // to 285 counts as ten.
  QCOMPARE(list->viewport()->height() / rowHeight, rows);
  // The list opens below the box, not over it.
  QVERIFY(list->window()->geometry().top() >= settings->mapToGlobal(QPoint(0, settings->height())).y() - 1);
  settings->hidePopup();
}

// Columns: the operator's rim shift and maze shift choices (-1: none), then a rim shift
// set by program (-1: none), and the colour both shift boxes show ("" for the default).
void ReelBoxesTest::shiftColoursFollowTheOperator_data() {
  // Both shifts start at 0. A choice colours both boxes red when the two shifts then differ and
  // white when they agree, so rim 0 alone gives white. A shift set by program recolours nothing:
  // rim 3 chosen and then set to 0 by program stays red although the shifts are equal again.
  QTest::addColumn<int>("chosenRim");
  QTest::addColumn<int>("chosenMaze");
  QTest::addColumn<int>("programRim");
  QTest::addColumn<QString>("colour");
  QTest::newRow("untouched") << -1 << -1 << -1 << "";
  QTest::newRow("rim 3 by program") << -1 << -1 << 3 << "";
  QTest::newRow("rim 3 chosen") << 3 << -1 << -1 << "#ff0000";
  QTest::newRow("rim 0 chosen") << 0 << -1 << -1 << "#ffffff";
  QTest::newRow("rim 3 then maze 3 chosen") << 3 << 3 << -1 << "#ffffff";
  QTest::newRow("maze 7 chosen") << -1 << 7 << -1 << "#ff0000";
  QTest::newRow("rim 3 chosen, rim 0 by program") << 3 << -1 << 0 << "#ff0000";
  QTest::newRow("rim 3 and maze 3 chosen, rim 5 by program") << 3 << 3 << 5 << "#ffffff";
}

void ReelBoxesTest::shiftColoursFollowTheOperator() {
  QFETCH(int, chosenRim);
  QFETCH(int, chosenMaze);
  QFETCH(int, programRim);
  QFETCH(QString, colour);
  ReelFace face;
  QTest::mouseClick(&face.view, Qt::RightButton);
  // The steps keep the order of the columns. Setting the program's rim shift first would let a
  // later choice compare against it and change the expected colour.
  if (chosenRim >= 0) ChooseFromList(face.view.CBoxOuterRimShift(), chosenRim);
  if (chosenMaze >= 0) ChooseFromList(face.view.CBoxWiringMazeShift(), chosenMaze);
  if (programRim >= 0) face.reel.SetOuterRimShift(programRim);
  for (const TReelComboBox* box : {face.view.CBoxOuterRimShift(), face.view.CBoxWiringMazeShift()}) {
    // Uncoloured and white are different states, so the flag is checked before the colour is read.
    // The opened list must carry the same colour as its box.
    QCOMPARE(box->HasBoxColour(), !colour.isEmpty());
    if (!colour.isEmpty()) QCOMPARE(box->BoxColour().name(), colour);
    if (!colour.isEmpty()) QCOMPARE(box->List()->palette().color(QPalette::Base).name(), colour);
  }
  // The other three boxes never take part in the colouring, whichever row runs.
  for (const TReelComboBox* box : {face.view.CBoxReelName(), face.view.CBoxMazeModulName(), face.view.CBoxMazeModulSide()}) {
    QVERIFY(!box->HasBoxColour());
  }
}

// Only the two shift boxes' choices recolour them: a choice of reel type, maze type or
// side leaves both shift boxes as they were, uncoloured or red.
void ReelBoxesTest::otherChoicesLeaveTheShiftColours() {
  ReelFace face;
  QTest::mouseClick(&face.view, Qt::RightButton);
  const std::array<TReelComboBox*, 2> shifts{face.view.CBoxOuterRimShift(), face.view.CBoxWiringMazeShift()};
  // Arguments are item indices, not the numbers on the face: side 1 here is the second item, which
  // reads "2".
  auto chooseOthers = [&](int type, int maze, int side) {
    ChooseFromList(face.view.CBoxReelName(), type);
    ChooseFromList(face.view.CBoxMazeModulName(), maze);
    ChooseFromList(face.view.CBoxMazeModulSide(), side);
  };
  // First pass, while the shift boxes have no colour yet: the other choices must not give them
  // one.
  chooseOthers(4, 6, 1);
  for (const TReelComboBox* box : shifts) QVERIFY(!box->HasBoxColour());
  // Red for rim 3 against maze 0; the rim set back by program leaves the red, which a
  // recolouring now would turn white.
  ChooseFromList(face.view.CBoxOuterRimShift(), 3);
  face.reel.SetOuterRimShift(0);
  chooseOthers(2, 3, 0);
  // Proves that the choices really reached the reel, so the unchanged colour below is not just the
  // result of clicks that did nothing.
  QCOMPARE(face.reel.GetIndexReelName(), 2);
  for (const TReelComboBox* box : shifts) QCOMPARE(box->BoxColour().name(), QStringLiteral("#ff0000"));
}

// An empty target stands for the reel's own surface. Focused rows are there because a box may
// treat the wheel differently once it has the focus.
void ReelBoxesTest::wheelChangesNothing_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<bool>("focused");
  QTest::newRow("reel type") << "CBoxReelName" << false;
  QTest::newRow("reel type, focused") << "CBoxReelName" << true;
  QTest::newRow("maze side") << "CBoxMazeModulSide" << false;
  QTest::newRow("rim shift, focused") << "CBoxOuterRimShift" << true;
  QTest::newRow("maze shift") << "CBoxWiringMazeShift" << false;
  QTest::newRow("surface") << "" << false;
}

void ReelBoxesTest::wheelChangesNothing() {
  QFETCH(QString, target);
  QFETCH(bool, focused);
  ReelFace face;
  // Settings away from the first item leave room to move: at item 0 a turn upwards could change
  // nothing even if the box obeyed the wheel.
  face.reel.SetIndexActCipher(5);
  face.reel.SetIndexReelName(4);
  face.reel.SetWiringMazeModulSide(2);
  face.reel.SetOuterRimShift(8);
  face.reel.SetWiringMazeShift(8);
  QTest::mouseClick(&face.view, Qt::RightButton);
  QWidget* widget = target.isEmpty() ? &face.view : face.Child(target);
  if (focused) widget->setFocus();
  const QStringList before = Snapshot(face.view);
  // The snapshot covers only what the face shows, so the reel's wiring is compared separately.
  const auto contacts = face.reel.GetLocalContacts();
  Wheel(widget, 120);
  Wheel(widget, -120);
  // One notch up and one down would cancel out for a box in the middle of its list; two more down
  // leave a net movement that the comparison can see.
  Wheel(widget, -240);
  QCOMPARE(Snapshot(face.view), before);
  QCOMPARE(face.reel.GetLocalContacts(), contacts);
}

// Arrow keys that a reel's child leaves alone stop at the reel: they reach no parent.
void ReelBoxesTest::arrowKeysStayInTheReel_data() {
  // The up/down button is tried in the position view and the boxes in the settings view, so each
  // target is on show when it gets the key.
  QTest::addColumn<QString>("target");
  QTest::addColumn<bool>("settingsView");
  QTest::addColumn<int>("key");
  QTest::newRow("up/down, Left") << "UpDownButton" << false << int(Qt::Key_Left);
  QTest::newRow("up/down, Right") << "UpDownButton" << false << int(Qt::Key_Right);
  QTest::newRow("up/down, Up") << "UpDownButton" << false << int(Qt::Key_Up);
  QTest::newRow("reel type, Left") << "CBoxReelName" << true << int(Qt::Key_Left);
  QTest::newRow("maze side, Right") << "CBoxMazeModulSide" << true << int(Qt::Key_Right);
}

void ReelBoxesTest::arrowKeysStayInTheReel() {
  QFETCH(QString, target);
  QFETCH(bool, settingsView);
  QFETCH(int, key);
  // Records every key press that the reel passes on. Qt hands a key that a widget ignores to its
  // parent, so this is where an escaped arrow key would turn up.
  struct KeyWatcher : QWidget {
    QList<int> keys;
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
  } parent;
  TCipherReel reel;
  auto* view = new TCipherReelView(reel, &parent);
  parent.show();
  if (settingsView) QTest::mouseClick(view, Qt::RightButton);
  QWidget* widget = view->findChild<QWidget*>(target);
  QTest::keyClick(widget, static_cast<Qt::Key>(key));
  QCOMPARE(parent.keys, QList<int>());
  // The counter-check: F5 must arrive, which shows that the empty list above means the arrow was
  // stopped and not that the watcher hears nothing.
  QTest::keyClick(widget, Qt::Key_F5);
  QCOMPARE(parent.keys, QList<int>{Qt::Key_F5});
  // The view refers to the reel, and the reel, declared after the parent, is destroyed before it.
  // Left to the parent, the view would be deleted when its reel was already gone.
  delete view;
}

void ReelBoxesTest::tabWalksTheBoxes() {
  ReelFace face;
  QApplication::setActiveWindow(&face.view);
  // QApplication::focusWidget() gives a widget only while one of the application's windows is
  // active, so the test must wait for activation before it follows the focus.
  QVERIFY(QTest::qWaitForWindowActive(&face.view));
  QTest::mouseClick(&face.view, Qt::RightButton);
  face.view.CBoxReelName()->setFocus(Qt::TabFocusReason);
  for (TReelComboBox* next : {face.view.CBoxMazeModulName(), face.view.CBoxMazeModulSide(),
                              face.view.CBoxOuterRimShift(), face.view.CBoxWiringMazeShift()}) {
    // Tab goes to whichever widget has the focus now, so every step continues from where the last
    // one landed, and one wrong stop fails at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
}

// The operator chooses an item in a box of reel 4; the machine's next keystroke codes
// as on a machine given the same setting by program.
void ReelBoxesTest::nextKeystrokeUsesTheChoice_data() {
  // item is the index in the box's list, and byKeys picks Home and Down instead of the mouse, so
  // both ways of choosing are tried.
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("item");
  QTest::addColumn<bool>("byKeys");
  QTest::newRow("reel type from the list") << "CBoxReelName" << 8 << false;
  QTest::newRow("maze type from the list") << "CBoxMazeModulName" << 7 << false;
  QTest::newRow("maze type by keys") << "CBoxMazeModulName" << 1 << true;
  QTest::newRow("side from the list") << "CBoxMazeModulSide" << 1 << false;
  QTest::newRow("rim shift from the list") << "CBoxOuterRimShift" << 13 << false;
  QTest::newRow("maze shift by keys") << "CBoxWiringMazeShift" << 4 << true;
}

void ReelBoxesTest::nextKeystrokeUsesTheChoice() {
  QFETCH(QString, box);
  QFETCH(int, item);
  QFETCH(bool, byKeys);
  constexpr int kReel = 4;
  TCipherMachine machine;
  TCipherMachine expected;
  // Both machines begin from the same start settings, so the one setting under test is all that
  // can make them differ. Only the first gets a view.
  for (TCipherMachine* m : {&machine, &expected}) m->ApplyStartSettings();
  TCipherReelView view(machine.Reel(kReel));
  view.show();
  QTest::mouseClick(&view, Qt::RightButton);
  auto* settings = view.findChild<TReelComboBox*>(box);
  byKeys ? ChooseByKeys(settings, item) : ChooseFromList(settings, item);

  TCipherReel& reel = expected.Reel(kReel);
  if (box == "CBoxReelName") reel.SetIndexReelName(item);
  if (box == "CBoxMazeModulName") reel.SetIndexWiringMazeModulName(item);
  // The setter takes the side's number, counted from 1, while the box gives an index from 0: item
  // 1 is side 2. The other settings pass the index unchanged.
  if (box == "CBoxMazeModulSide") reel.SetWiringMazeModulSide(item + 1);
  if (box == "CBoxOuterRimShift") reel.SetOuterRimShift(item);
  if (box == "CBoxWiringMazeShift") reel.SetWiringMazeShift(item);
  // Strikes follow one another without a reset, so the reels' stepping is tested too. Comparing
  // positions after each key shows a wrong step at the key that caused it, not only in a later
  // result.
  for (int key = 0; key < 30; ++key) {
    QCOMPARE(Strike(machine, key), Strike(expected, key));
    QCOMPARE(machine.Positions(), expected.Positions());
  }
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ReelBoxesTest)
#include "ReelBoxesTest.moc"
