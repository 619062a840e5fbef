// What the letter windows, pin markers, up/down and boxes show after each kind of
// operation on the reel or on its face.
#include <QSignalSpy>
#include <memory>
#include <vector>

#include "CodePage.h"
#include "ReelFace.h"

using namespace t406;
using namespace t406::test;

namespace {

// Drives a cipher reel and its view by direct call, mouse or keyboard, and checks that what the
// view shows agrees with the reel. Table rows carry an Op as an int, and Apply turns it back into
// the call or input event it stands for. One rule links reel and face throughout: row r of the
// seven windows shows index (position + 3 - r) modulo 30, which puts the current position in row
// 3. Choosing from a settings box needs the settings view open, so the caller asks
// NeedsSettingsView before Apply. Each test builds its own ReelFace, so no state passes between
// table rows.
enum class Op {
  SetPosition, TopArrow, BottomArrow, UpKey, DownKey, RotateDownInc, RotateUpDec, StepDown,
  SetReelName, SetMazeName, SetSide, SetRimShift, SetMazeShift,
  ChooseReelName, ChooseMazeName, ChooseSide, ChooseRimShift, ChooseMazeShift,
  ToSettings, ToSettingsAndBack,
};

// The Choose operations take a list row as value, the Set operations the reel's own value. For the
// side these differ by one: list row 1 is side 2. Arrows, keys, rotations, steps and view switches
// ignore value. Apply does not open the settings view for the Choose cases; that is left to the
// caller.
void Apply(ReelFace& face, Op op, int value) {
  TCipherReelView& view = face.view;
  TCipherReel& reel = face.reel;
  switch (op) {
    case Op::SetPosition: return reel.SetIndexActCipher(value);
    // The up/down counts against the reel, its position being the negated reel index. Its top
    // arrow therefore lowers the index, and from 0 goes round to 29.
    case Op::TopArrow: return QTest::mouseClick(view.UpDownButton(), Qt::LeftButton, {}, view.UpDownButton()->ArrowRect(btNext).center());
    case Op::BottomArrow: return QTest::mouseClick(view.UpDownButton(), Qt::LeftButton, {}, view.UpDownButton()->ArrowRect(btPrev).center());
    case Op::UpKey: return QTest::keyClick(view.UpDownButton(), Qt::Key_Up);
    case Op::DownKey: return QTest::keyClick(view.UpDownButton(), Qt::Key_Down);
    case Op::RotateDownInc: return reel.RotateDownInc();
    case Op::RotateUpDec: return reel.RotateUpDec();
    // Step takes no direction of its own, so the direction is set on the reel first.
    case Op::StepDown: reel.SetDirection(pDown); return reel.Step();
    case Op::SetReelName: return reel.SetIndexReelName(value);
    case Op::SetMazeName: return reel.SetIndexWiringMazeModulName(value);
    case Op::SetSide: return reel.SetWiringMazeModulSide(value);
    case Op::SetRimShift: return reel.SetOuterRimShift(value);
    case Op::SetMazeShift: return reel.SetWiringMazeShift(value);
    case Op::ChooseReelName: return ChooseByKeys(view.CBoxReelName(), value);
    case Op::ChooseMazeName: return ChooseByKeys(view.CBoxMazeModulName(), value);
    case Op::ChooseSide: return ChooseByKeys(view.CBoxMazeModulSide(), value);
    case Op::ChooseRimShift: return ChooseByKeys(view.CBoxOuterRimShift(), value);
    case Op::ChooseMazeShift: return ChooseByKeys(view.CBoxWiringMazeShift(), value);
    case Op::ToSettings: return QTest::mouseClick(&view, Qt::RightButton);
    case Op::ToSettingsAndBack:
      QTest::mouseClick(&view, Qt::RightButton);
      return QTest::mouseClick(&view, Qt::RightButton);
  }
}

// Relies on the order of Op. A new Choose operation must stand between ChooseReelName and
// ChooseMazeShift and any other operation outside that range; otherwise the settings view is not
// opened when needed, or is opened when it should stay closed.
bool NeedsSettingsView(Op op) { return op >= Op::ChooseReelName && op <= Op::ChooseMazeShift; }

}  // namespace

class ReelFaceTest : public QObject {
  Q_OBJECT

 private slots:
  void invariantsHold_data();
  void invariantsHold();
  void lettersAroundPosition_data();
  void lettersAroundPosition();
  void typeLetterIsRed_data();
  void typeLetterIsRed();
  void centreWindowIsHighlighted();
  void windowsCarryTheirHint();
  void outOfRangeChangesNothing_data();
  void outOfRangeChangesNothing();
  void programSelectionRaisesNoHandler();
  void choiceRebuildsTheReel_data();
  void choiceRebuildsTheReel();
};

void ReelFaceTest::invariantsHold_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("op");
  QTest::addColumn<int>("value");
  // The scoped enum does not convert to int by itself, hence the cast to fit the int column; the
  // test casts it back. Operations that ignore value leave it at 0.
  const auto row = [](const char* name, int start, Op op, int value = 0) {
    QTest::newRow(name) << start << static_cast<int>(op) << value;
  };
  row("set position 0", 7, Op::SetPosition, 0);
  row("set position 29", 0, Op::SetPosition, 29);
  row("set position 13", 0, Op::SetPosition, 13);
  row("top arrow", 5, Op::TopArrow);
  row("top arrow wraps 0 to 29", 0, Op::TopArrow);
  row("bottom arrow", 5, Op::BottomArrow);
  row("bottom arrow wraps 29 to 0", 29, Op::BottomArrow);
  row("up key", 5, Op::UpKey);
  row("down key", 5, Op::DownKey);
  row("rotate down from 29", 29, Op::RotateDownInc);
  row("rotate up from 0", 0, Op::RotateUpDec);
  row("step down", 11, Op::StepDown);
  row("set reel type", 4, Op::SetReelName, 3);
  row("set maze type", 4, Op::SetMazeName, 6);
  row("set side 2", 4, Op::SetSide, 2);
  row("set rim shift", 4, Op::SetRimShift, 3);
  row("set maze shift", 4, Op::SetMazeShift, 17);
  row("choose reel type", 4, Op::ChooseReelName, 2);
  row("choose maze type", 4, Op::ChooseMazeName, 9);
  row("choose side 2", 4, Op::ChooseSide, 1);
  row("choose rim shift", 4, Op::ChooseRimShift, 3);
  row("choose maze shift", 4, Op::ChooseMazeShift, 29);
  row("to settings view", 1, Op::ToSettings);
  row("to settings and back", 1, Op::ToSettingsAndBack);
}

// Expected values are read from the reel after the operation, not from the table. Each row thus
// asks whether view and reel agree, not at which position the reel came to rest.
void ReelFaceTest::invariantsHold() {
  QFETCH(int, start);
  QFETCH(int, op);
  QFETCH(int, value);
  ReelFace face;
  face.reel.SetIndexActCipher(start);
  // The switch comes before the operation because the boxes are visible only in the settings view.
  // The checks below then run with that view still open.
  if (NeedsSettingsView(static_cast<Op>(op))) QTest::mouseClick(&face.view, Qt::RightButton);
  Apply(face, static_cast<Op>(op), value);

  const TCipherReel& reel = face.reel;
  const int position = reel.GetIndexActCipher();
  QCOMPARE(face.view.UpDownButton()->Position(), -position);
  QCOMPARE(face.Letters(), LettersAround(position));
  for (int row = 0; row < TCipherReelView::kRows; ++row) {
    // Adding 30 before the remainder keeps the left side from going negative: position 0 and row 6
    // give -3, then 27, where a bare % in C++ would give -3 and index outside the pins.
    const bool pin = reel.GetLocalBlockPins()[(position + 3 - row + 30) % 30] != 0;
    // In the settings view every marker must be hidden whatever its pin, so both conditions count.
    QCOMPARE(face.MarkerShown(row), pin && !face.view.GetShowSettings());
  }
  QCOMPARE(face.view.CBoxReelName()->currentIndex(), reel.GetIndexReelName());
  QCOMPARE(face.view.CBoxMazeModulName()->currentIndex(), reel.GetIndexWiringMazeModulName());
  // Sides are numbered from 1 and list rows from 0; the other four settings use the same number in
  // both.
  QCOMPARE(face.view.CBoxMazeModulSide()->currentIndex(), reel.GetWiringMazeModulSide() - 1);
  QCOMPARE(face.view.CBoxOuterRimShift()->currentIndex(), reel.GetOuterRimShift());
  QCOMPARE(face.view.CBoxWiringMazeShift()->currentIndex(), reel.GetWiringMazeShift());
}

// Written out by hand as a check that does not lean on LettersAround. Index 0 is А and index 29 is
// Й, so position 0 shows indices 3, 2, 1, 0, 29, 28, 27 from top to bottom, which reads ГВБАЙЯЮ.
void ReelFaceTest::lettersAroundPosition_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("letters");
  QTest::newRow("position 0") << 0 << QString::fromUtf8("ГВБАЙЯЮ");
  QTest::newRow("position 29") << 29 << QString::fromUtf8("ВБАЙЯЮЬ");
  QTest::newRow("position 15") << 15 << QString::fromUtf8("УТСРПОН");
}

void ReelFaceTest::lettersAroundPosition() {
  QFETCH(int, position);
  QFETCH(QString, letters);
  ReelFace face;
  face.reel.SetIndexActCipher(position);
  QCOMPARE(face.Letters().join(QString()), letters);
}

// The red row is (position + 3 - type) modulo 30 and is in sight only from 0 to 6. Type 5 at 7
// gives row 5; type 9 at 0 gives -6, that is 24, so no window is red. The last two rows take the
// edges, 0 and 6.
void ReelFaceTest::typeLetterIsRed_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("redRow");
  QTest::newRow("type 2 at 0: second window") << 2 << 0 << 1;
  QTest::newRow("type 0 at 0: centre") << 0 << 0 << 3;
  QTest::newRow("type 5 at 7: two below centre") << 5 << 7 << 5;
  QTest::newRow("type 9 at 0: not in sight") << 9 << 0 << -1;
  QTest::newRow("type 9 at 6: top window") << 9 << 6 << 0;
  QTest::newRow("type 9 at 12: bottom window") << 9 << 12 << 6;
}

void ReelFaceTest::typeLetterIsRed() {
  QFETCH(int, type);
  QFETCH(int, position);
  QFETCH(int, redRow);
  ReelFace face;
  face.reel.SetIndexReelName(type);
  face.reel.SetIndexActCipher(position);
  for (int row = 0; row < TCipherReelView::kRows; ++row) {
    const QColor ink = face.view.CipherViews()[row]->palette().color(QPalette::WindowText);
    // Checks the black windows as well as the red one, so a second red letter fails too. A redRow
    // of -1 equals no row and asks for black everywhere.
    QCOMPARE(ink, row == redRow ? QColor(0xFF, 0, 0) : QColor(0, 0, 0));
  }
}

void ReelFaceTest::centreWindowIsHighlighted() {
  ReelFace face;
  for (int row = 0; row < TCipherReelView::kRows; ++row) {
    const QLabel* window = face.view.CipherViews()[row];
    const bool centre = row == 3;
    QCOMPARE(window->font().bold(), centre);
    QCOMPARE(window->palette().color(QPalette::Window), centre ? QColor(0xDC, 0xDC, 0xDC) : QColor(0xC5, 0xC3, 0xC3));
    QVERIFY(window->autoFillBackground());
    QCOMPARE(window->alignment(), Qt::AlignLeft | Qt::AlignTop);
  }
}

// The hint belongs to the letter windows alone; the up/down and the marker are checked to have
// none, so a tip set on every child would fail.
void ReelFaceTest::windowsCarryTheirHint() {
  ReelFace face;
  for (const QLabel* window : face.view.CipherViews()) {
    QCOMPARE(window->toolTip(), QStringLiteral("Click Right Mouse Button for Rotor Settings"));
  }
  QVERIFY(face.view.UpDownButton()->toolTip().isEmpty());
  QVERIFY(face.view.BlockPinShapes()[0]->toolTip().isEmpty());
}

// Most values lie one step past a limit: positions and shifts run from 0 to 29, reel types from 0
// to 9, and the side is 1 or 2, which makes 0 invalid for it.
void ReelFaceTest::outOfRangeChangesNothing_data() {
  QTest::addColumn<int>("op");
  QTest::addColumn<int>("value");
  QTest::newRow("position 30") << static_cast<int>(Op::SetPosition) << 30;
  QTest::newRow("position -1") << static_cast<int>(Op::SetPosition) << -1;
  QTest::newRow("reel type 10") << static_cast<int>(Op::SetReelName) << 10;
  QTest::newRow("maze type -1") << static_cast<int>(Op::SetMazeName) << -1;
  QTest::newRow("side 0") << static_cast<int>(Op::SetSide) << 0;
  QTest::newRow("side 3") << static_cast<int>(Op::SetSide) << 3;
  QTest::newRow("rim shift 30") << static_cast<int>(Op::SetRimShift) << 30;
  QTest::newRow("maze shift -1") << static_cast<int>(Op::SetMazeShift) << -1;
}

void ReelFaceTest::outOfRangeChangesNothing() {
  QFETCH(int, op);
  QFETCH(int, value);
  ReelFace face;
  // Starts away from the values a wrong correction would give: wrapping would turn position 30
  // into 0 and -1 into 29, and neither is 4. The snapshot must be taken after these two calls.
  face.reel.SetIndexActCipher(4);
  face.reel.SetIndexReelName(2);
  const QStringList before = Snapshot(face.view);
  Apply(face, static_cast<Op>(op), value);
  QCOMPARE(Snapshot(face.view), before);
}

// QComboBox emits activated only when the user picks an item, not when code changes the index.
// Setting the reel by program must move the boxes without that signal, or the choice handlers
// would run as if an operator had chosen.
void ReelFaceTest::programSelectionRaisesNoHandler() {
  ReelFace face;
  QTest::mouseClick(&face.view, Qt::RightButton);
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  // A QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers to
  // the spies.
  for (TReelComboBox* box : face.view.SettingsBoxes()) spies.push_back(std::make_unique<QSignalSpy>(box, &QComboBox::activated));
  face.reel.SetIndexReelName(3);
  face.reel.SetIndexWiringMazeModulName(4);
  face.reel.SetWiringMazeModulSide(2);
  face.reel.SetOuterRimShift(5);
  face.reel.SetWiringMazeShift(6);
  for (const auto& spy : spies) QCOMPARE(spy->count(), 0);
  QCOMPARE(face.view.CBoxReelName()->currentIndex(), 3);
  QCOMPARE(face.view.CBoxMazeModulSide()->currentIndex(), 1);
  QCOMPARE(face.view.CBoxWiringMazeShift()->currentIndex(), 6);
  QVERIFY(!face.view.CBoxOuterRimShift()->HasBoxColour());
}

// An operator's choice rebuilds the reel at once: it then codes and carries pins as a
// reel given the same setting by program.
void ReelFaceTest::choiceRebuildsTheReel_data() {
  // The names must equal the boxes' object names, since the test looks them up with findChild,
  // which returns null for an unknown name. Items are list rows, so item 1 of the side box means
  // side 2.
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("item");
  QTest::newRow("reel type") << "CBoxReelName" << 7;
  QTest::newRow("maze type") << "CBoxMazeModulName" << 3;
  QTest::newRow("side") << "CBoxMazeModulSide" << 1;
  QTest::newRow("rim shift") << "CBoxOuterRimShift" << 3;
  QTest::newRow("maze shift") << "CBoxWiringMazeShift" << 22;
}

void ReelFaceTest::choiceRebuildsTheReel() {
  QFETCH(QString, box);
  QFETCH(int, item);
  ReelFace face;
  TCipherReel expected;
  // This reel has no view to set it up, so its series is given here, before the one setting under
  // test.
  expected.SetReelSeries(p6K);
  QTest::mouseClick(&face.view, Qt::RightButton);
  ChooseFromList(face.view.findChild<TReelComboBox*>(box), item);
  // Exactly one of these conditions holds for a table row; the other settings of the expected reel
  // stay as they were built.
  if (box == "CBoxReelName") expected.SetIndexReelName(item);
  if (box == "CBoxMazeModulName") expected.SetIndexWiringMazeModulName(item);
  if (box == "CBoxMazeModulSide") expected.SetWiringMazeModulSide(item + 1);
  if (box == "CBoxOuterRimShift") expected.SetOuterRimShift(item);
  if (box == "CBoxWiringMazeShift") expected.SetWiringMazeShift(item);
  // Comparing contacts and pins, not only the indices, shows that the choice has taken effect in
  // the reel's wiring and not just in its stored setting.
  QCOMPARE(face.reel.GetLocalContacts(), expected.GetLocalContacts());
  QCOMPARE(face.reel.GetLocalBlockPins(), expected.GetLocalBlockPins());
  QCOMPARE(face.reel.GetIndexReelName(), expected.GetIndexReelName());
  QCOMPARE(face.reel.GetWiringMazeModulSide(), expected.GetWiringMazeModulSide());
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it, or
// the test would not link.
QTEST_MAIN(ReelFaceTest)
#include "ReelFaceTest.moc"
