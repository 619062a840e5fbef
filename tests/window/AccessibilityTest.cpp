// What a screen reader finds in the window and what it can do there, through Qt's
// accessibility interfaces (offscreen): names, roles, values, states and actions, the
// announcements of changes; and the keyboard ways a user without a mouse takes.
#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "Announce.h"
#include "CipherReelView.h"
#include "Form1Fixture.h"
#include "ReelComboBox.h"
#include "TCounterLabel.h"
#include "TapeView.h"

namespace {

// What one announcement said, copied while the event exists.
struct Heard {
  QAccessible::Event type;
  QObject* object;
  QVariant value;
  QAccessible::State changed;
};

std::vector<Heard>& Announcements() {
  static std::vector<Heard> heard;
  return heard;
}

void Listen(QAccessibleEvent& event) {
  Heard heard{event.type(), event.object(), {}, {}};
  if (event.type() == QAccessible::ValueChanged) heard.value = static_cast<QAccessibleValueChangeEvent&>(event).value();
  if (event.type() == QAccessible::StateChanged) {
    heard.changed = static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
  }
  Announcements().push_back(heard);
}

bool WasHeard(QAccessible::Event type, const QObject* object) {
  return std::any_of(Announcements().begin(), Announcements().end(),
                     [&](const Heard& heard) { return heard.type == type && heard.object == object; });
}

/// The first interface below `root` (depth first) whose name is `name`, as a screen
/// reader's "find" walks the tree.
QAccessibleInterface* Find(QAccessibleInterface* root, const QString& name) {
  if (root == nullptr) return nullptr;
  if (root->text(QAccessible::Name) == name) return root;
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* found = Find(root->child(i), name)) return found;
  }
  return nullptr;
}

bool TreeHolds(QAccessibleInterface* root, const QObject* object) {
  if (root == nullptr) return false;
  if (root->object() == object) return true;
  for (int i = 0; i < root->childCount(); ++i) {
    if (TreeHolds(root->child(i), object)) return true;
  }
  return false;
}

// Longer than a cap's press action holds it down before it strikes.
constexpr int kBeyondReleaseDelayMs = 400;

}  // namespace

class AccessibilityTest : public QObject, public Form1Fixture {
  Q_OBJECT

 private slots:
  void initTestCase() { t406::SetAnnouncementListener(Listen); }
  void cleanupTestCase() { t406::SetAnnouncementListener({}); }
  void init();
  void cleanup() { TearDown(); }

  void reelsAreNamedGroups();
  void positionIsASliderWithTheCentreLetter();
  void positionAnnouncesEveryStep();
  void lettersMarkPositionAndTypeLetter();
  void settingsBoxesAreNamedAndCarryTheirLetters_data();
  void settingsBoxesAreNamedAndCarryTheirLetters();
  void settingsBoxesWorkFromTheKeyboard_data();
  void settingsBoxesWorkFromTheKeyboard();
  void countersAreNamedWithTheirCounts();
  void deadCapIsUnavailableAndStrikesNothing();
  void liveCapStrikesByItsAction();
  void capHeldDownStaysDownWhenItDies();
  void hiddenPageIsNotInTheTree();
  void selectorItemChosenByItsAction_data();
  void selectorItemChosenByItsAction();
  void settingsFaceByKeyboardKeepsTheFocus_data();
  void settingsFaceByKeyboardKeepsTheFocus();
  void focusFrameShowsFromTheStart();
  void returnPressesRotorPhase_data();
  void returnPressesRotorPhase();

 private:
  QAccessibleInterface* Window() const { return QAccessible::queryAccessibleInterface(Form.get()); }
  QAccessibleInterface* Named(const QString& name) const {
    QAccessibleInterface* found = Find(Window(), name);
    if (found == nullptr) qWarning("nothing is named %s", qPrintable(name));
    return found;
  }
  void Activate() {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
  }
};

void AccessibilityTest::init() {
  SetUp();
  Announcements().clear();
}

void AccessibilityTest::reelsAreNamedGroups() {
  for (int n = 1; n <= 10; ++n) {
    QAccessibleInterface* reel = Named(QStringLiteral("Reel %1").arg(n));
    QVERIFY(reel != nullptr);
    QCOMPARE(reel->object(), Parts->CipherReelViews[static_cast<std::size_t>(n - 1)]);
    QCOMPARE(reel->role(), QAccessible::Grouping);
    // Seven letters, the position and five settings; the pin markers are pictures only.
    QCOMPARE(reel->childCount(), 13);
    for (int i = 0; i < reel->childCount(); ++i) QCOMPARE(reel->child(i)->parent()->object(), reel->object());
  }
}

void AccessibilityTest::positionIsASliderWithTheCentreLetter() {
  QAccessibleInterface* position = Named(QStringLiteral("Reel 3 position, А"));
  QVERIFY(position != nullptr);
  QCOMPARE(position->role(), QAccessible::Slider);
  QCOMPARE(position->text(QAccessible::Value), QStringLiteral("А, 0"));
  QAccessibleValueInterface* value = position->valueInterface();
  QVERIFY(value != nullptr);
  QCOMPARE(value->currentValue().toInt(), 0);
  QCOMPARE(value->minimumValue().toInt(), 0);
  QCOMPARE(value->maximumValue().toInt(), 29);

  // Up and Down on the focused control turn the reel, as the arrows do.
  t406::TCipherReelView* reel = Parts->CipherReelViews[2];
  Activate();
  reel->UpDownButton()->setFocus();
  QTest::keyClick(reel->UpDownButton(), Qt::Key_Up);
  QCOMPARE(position->text(QAccessible::Value), QStringLiteral("Й, 29"));
  QTest::keyClick(reel->UpDownButton(), Qt::Key_Down);
  QTest::keyClick(reel->UpDownButton(), Qt::Key_Down);
  QCOMPARE(position->text(QAccessible::Value), QStringLiteral("Б, 1"));
  QCOMPARE(reel->Reel().GetIndexActCipher(), 1);
  // The name carries the letter, for a bridge that passes the value on as a number.
  QCOMPARE(position->text(QAccessible::Name), QStringLiteral("Reel 3 position, Б"));

  // A screen reader may set it; a value out of range changes nothing.
  value->setCurrentValue(3);
  QCOMPARE(reel->Reel().GetIndexActCipher(), 3);
  QCOMPARE(reel->CipherViews()[3]->text(), QString::fromUtf8("Г"));
  value->setCurrentValue(30);
  QCOMPARE(reel->Reel().GetIndexActCipher(), 3);
}

// A keystroke announces the new position of each reel it steps; the reels it leaves
// alone say nothing.
void AccessibilityTest::positionAnnouncesEveryStep() {
  Choose(Parts->rgDeCodeMode, 2);
  Announcements().clear();
  Type("H");
  int stepped = 0;
  for (int n = 1; n <= 10; ++n) {
    const QObject* upDown = Parts->CipherReelViews[static_cast<std::size_t>(n - 1)]->UpDownButton();
    const int position = Parts->Machine.Reel(n).GetIndexActCipher();
    const auto heard = std::find_if(Announcements().begin(), Announcements().end(), [&](const Heard& h) {
      return h.type == QAccessible::ValueChanged && h.object == upDown;
    });
    QCOMPARE(heard != Announcements().end(), position != 0);
    if (position != 0) {
      QCOMPARE(heard->value.toInt(), position);
      // Its name, which carries the letter, changes with it.
      QVERIFY(std::any_of(Announcements().begin(), Announcements().end(), [&](const Heard& h) {
        return h.type == QAccessible::NameChanged && h.object == upDown;
      }));
      ++stepped;
    }
  }
  QVERIFY(stepped > 0);
}

// Reel 3 (type В) at position 0: the centre letter is the position, В in the second
// window from the top is the red type letter.
void AccessibilityTest::lettersMarkPositionAndTypeLetter() {
  QAccessibleInterface* reel = Named(QStringLiteral("Reel 3"));
  QVERIFY(reel != nullptr);
  const QString letters = QString::fromUtf8("ГВБАЙЯЮ");
  for (int row = 0; row < 7; ++row) {
    QAccessibleInterface* letter = reel->child(row);
    QCOMPARE(letter->role(), QAccessible::StaticText);
    QCOMPARE(letter->text(QAccessible::Name), letters.mid(row, 1));
    const QString marks = letter->text(QAccessible::Description);
    QCOMPARE(marks.contains(QLatin1String("current position")), row == 3);
    QCOMPARE(marks.contains(QLatin1String("type letter")), row == 1);
  }
  Parts->Machine.Reel(3).SetIndexActCipher(2);
  QCOMPARE(reel->child(3)->text(QAccessible::Name), QString::fromUtf8("В"));
  QCOMPARE(reel->child(3)->text(QAccessible::Description).left(29), QStringLiteral("current position, type letter"));
}

void AccessibilityTest::settingsBoxesAreNamedAndCarryTheirLetters_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("value");
  QTest::addColumn<int>("items");
  QTest::newRow("type") << "Reel 3 type" << "В" << 10;
  QTest::newRow("maze type") << "Reel 3 maze type" << "В" << 10;
  QTest::newRow("maze side") << "Reel 3 maze side" << "1" << 2;
  QTest::newRow("rim shift") << "Reel 3 rim shift" << "А" << 30;
  QTest::newRow("maze shift") << "Reel 3 maze shift" << "А" << 30;
}

void AccessibilityTest::settingsBoxesAreNamedAndCarryTheirLetters() {
  QFETCH(QString, name);
  QFETCH(QString, value);
  QFETCH(int, items);
  QAccessibleInterface* box = Named(name);
  QVERIFY(box != nullptr);
  QCOMPARE(box->role(), QAccessible::ComboBox);
  QCOMPARE(box->text(QAccessible::Value), value);
  QVERIFY(box->textInterface() != nullptr);
  QCOMPARE(box->textInterface()->text(0, box->textInterface()->characterCount()), value);
  QVERIFY(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
  // Shown only on the settings face.
  QVERIFY(box->state().invisible);
  auto* combo = static_cast<t406::TReelComboBox*>(box->object());
  QCOMPARE(combo->count(), items);
  const QString alphabet = QString::fromUtf8("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЫЬЮЯЙ");
  for (int i = 0; i < items; ++i) {
    QCOMPARE(combo->itemText(i), items == 2 ? QString::number(i + 1) : alphabet.mid(i, 1));
  }
}

void AccessibilityTest::settingsBoxesWorkFromTheKeyboard_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::newRow("Down") << int(Qt::Key_Down) << 2 << 3;
  QTest::newRow("Up") << int(Qt::Key_Up) << 2 << 1;
  QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 2 << 3;
  QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 2 << 1;
  QTest::newRow("Home") << int(Qt::Key_Home) << 2 << 0;
  QTest::newRow("End") << int(Qt::Key_End) << 2 << 9;
}

// The focused type box of reel 3 changes the reel's type with keys that have no cap; a PC
// key that has a cap strikes it and leaves the box as it was.
void AccessibilityTest::settingsBoxesWorkFromTheKeyboard() {
  QFETCH(int, key);
  QFETCH(int, from);
  QFETCH(int, to);
  t406::TCipherReelView* reel = Parts->CipherReelViews[2];
  Activate();
  reel->UpDownButton()->setFocus();
  QTest::keyClick(reel->UpDownButton(), Qt::Key_Menu);
  QVERIFY(reel->GetShowSettings());
  t406::TReelComboBox* box = reel->CBoxReelName();
  QCOMPARE(QApplication::focusWidget(), box);
  QCOMPARE(box->currentIndex(), from);
  Announcements().clear();
  QTest::keyClick(box, Qt::Key(key));
  QCOMPARE(box->currentIndex(), to);
  QCOMPARE(reel->Reel().GetIndexReelName(), to);
  QVERIFY(WasHeard(QAccessible::TextUpdated, box));
  QTest::keyClick(box, Qt::Key_H);
  QCOMPARE(box->currentIndex(), to);
  QCOMPARE(Parts->Memo1->Text(), QStringLiteral("H"));
}

void AccessibilityTest::countersAreNamedWithTheirCounts() {
  QAccessibleInterface* groups = Named(QStringLiteral("Group counter"));
  QAccessibleInterface* letters = Named(QStringLiteral("Letter counter"));
  QVERIFY(groups != nullptr && letters != nullptr);
  QCOMPARE(groups->object(), Parts->lblCount);
  QCOMPARE(letters->object(), Parts->lblCount5);
  QCOMPARE(groups->text(QAccessible::Value), QStringLiteral("000"));
  QCOMPARE(letters->text(QAccessible::Value), QStringLiteral("0"));
  Choose(Parts->rgDeCodeMode, 2);
  Type("HELLOWO");
  QCOMPARE(groups->text(QAccessible::Value), QStringLiteral("001"));
  QCOMPARE(groups->valueInterface()->currentValue().toInt(), 1);
  QCOMPARE(letters->valueInterface()->currentValue().toInt(), 2);
  QCOMPARE(groups->valueInterface()->maximumValue().toInt(), 999);
  QVERIFY(WasHeard(QAccessible::ValueChanged, Parts->lblCount));
  QVERIFY(WasHeard(QAccessible::ValueChanged, Parts->lblCount5));
}

// In Encipher the cap 2 (Й) is dead: a screen reader hears it become unavailable, and
// its press action strikes nothing, however long one waits.
void AccessibilityTest::deadCapIsUnavailableAndStrikesNothing() {
  t406::TMySpeedButton* cap2 = Parts->KeyboardPanel->CapByName(QStringLiteral("sbtn_2"));
  QAccessibleInterface* cap = QAccessible::queryAccessibleInterface(cap2);
  QCOMPARE(cap->role(), QAccessible::Button);
  QVERIFY(!cap->state().disabled);
  Choose(Parts->rgDeCodeMode, 2);
  QVERIFY(cap->state().disabled);
  QVERIFY(cap2->isEnabled());
  const auto changed = std::find_if(Announcements().begin(), Announcements().end(), [&](const Heard& h) {
    return h.type == QAccessible::StateChanged && h.object == cap2;
  });
  QVERIFY(changed != Announcements().end() && changed->changed.disabled);
  // Caps that stay live are not announced.
  QVERIFY(!WasHeard(QAccessible::StateChanged, Cap('H')));

  QVERIFY(cap->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  cap->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTest::qWait(kBeyondReleaseDelayMs);
  QVERIFY(Parts->Memo1->Text().isEmpty());
  QVERIFY(Parts->Printer.Tape().empty());
  QVERIFY(!cap2->isDown());
}

void AccessibilityTest::liveCapStrikesByItsAction() {
  QAccessibleInterface* cap = Named(Cap('H')->accessibleName());
  QVERIFY(cap != nullptr);
  QCOMPARE(cap->object(), Cap('H'));
  cap->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QVERIFY(cap->state().pressed);
  QTRY_COMPARE_WITH_TIMEOUT(Parts->Memo1->Text(), QStringLiteral("H"), kBeyondReleaseDelayMs);
  QVERIFY(!cap->state().pressed);
}

// A PC key holds the cap 2 down while Encipher makes it dead: it stays down (as a
// disabled button would not) and reports itself pressed and unavailable.
void AccessibilityTest::capHeldDownStaysDownWhenItDies() {
  t406::TMySpeedButton* cap2 = Parts->KeyboardPanel->CapByName(QStringLiteral("sbtn_2"));
  Parts->KeyboardPanel->FormKeyDown(cap2->KeyCap()->vk);
  QVERIFY(cap2->isDown());
  Choose(Parts->rgDeCodeMode, 2);
  QVERIFY(cap2->isDown());
  const QAccessible::State state = QAccessible::queryAccessibleInterface(cap2)->state();
  QVERIFY(state.pressed && state.disabled);
}

void AccessibilityTest::hiddenPageIsNotInTheTree() {
  QVERIFY(TreeHolds(Window(), Parts->TabSheet3));
  QVERIFY(TreeHolds(Window(), Parts->Memo1));
  QVERIFY(!TreeHolds(Window(), Parts->TabSheet1));
  QVERIFY(!TreeHolds(Window(), Parts->edDestAddr));
  QVERIFY(!TreeHolds(Window(), Parts->Button1));
  QVERIFY(Find(Window(), QStringLiteral("Spojit")) == nullptr);
  // Its tab neither: the tab row holds the one tab that shows.
  QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(Parts->PageControl1->tabBar());
  QCOMPARE(tabs->role(), QAccessible::PageTabList);
  QCOMPARE(tabs->childCount(), 1);
  QAccessibleInterface* tab = tabs->child(0);
  QCOMPARE(tab->role(), QAccessible::PageTab);
  QCOMPARE(tab->text(QAccessible::Name), QStringLiteral("Kódování/dekódování"));
  QVERIFY(tab->state().selected);
  QCOMPARE(tab->parent()->object(), Parts->PageControl1->tabBar());
  QCOMPARE(tabs->indexOfChild(tab), 0);
  QCOMPARE(tabs->child(0), tab);
  QVERIFY(Find(Window(), QStringLiteral("Komunikace")) == nullptr);
}

void AccessibilityTest::selectorItemChosenByItsAction_data() {
  QTest::addColumn<bool>("byAction");
  QTest::newRow("screen reader's toggle action") << true;
  QTest::newRow("click") << false;
}

// A screen reader's toggle action on "Encipher" chooses it as a click does: the handler
// runs once and the cap 2 dies.
void AccessibilityTest::selectorItemChosenByItsAction() {
  QFETCH(bool, byAction);
  QAccessibleInterface* encipher = Named(QStringLiteral("Encipher"));
  QVERIFY(encipher != nullptr);
  QCOMPARE(encipher->role(), QAccessible::RadioButton);
  QSignalSpy chosen(Parts->rgDeCodeMode, &t406::TRadioGroup::itemChosen);
  if (byAction) {
    encipher->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  } else {
    Parts->rgDeCodeMode->Item(2)->click();
  }
  QCOMPARE(Parts->rgDeCodeMode->ItemIndex(), 2);
  QCOMPARE(chosen.count(), 1);
  QVERIFY(!Parts->KeyboardPanel->CapByName(QStringLiteral("sbtn_2"))->GetEnablePress());
}

void AccessibilityTest::settingsFaceByKeyboardKeepsTheFocus_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
  QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

// The focused reel's settings face opens and closes by the key, and the focus stays on
// that reel: the next Down turns it, not its neighbour.
void AccessibilityTest::settingsFaceByKeyboardKeepsTheFocus() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  t406::TCipherReelView* reel = Parts->CipherReelViews[4];
  Activate();
  reel->UpDownButton()->setFocus();
  QTest::keyClick(reel->UpDownButton(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QVERIFY(reel->GetShowSettings());
  QCOMPARE(QApplication::focusWidget(), reel->CBoxReelName());
  QTest::keyClick(reel->CBoxReelName(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QVERIFY(!reel->GetShowSettings());
  QCOMPARE(QApplication::focusWidget(), reel->UpDownButton());
  QTest::keyClick(reel->UpDownButton(), Qt::Key_Down);
  QCOMPARE(reel->Reel().GetIndexActCipher(), 1);
  QCOMPARE(Parts->CipherReelViews[5]->Reel().GetIndexActCipher(), 0);
}

// Reel 1 holds the focus at start and shows it; after a click the tape shows it, and the
// button and a selector's item show it as clearly.
void AccessibilityTest::focusFrameShowsFromTheStart() {
  Activate();
  t406::TUpDown* upDown = Parts->CipherReelViews[0]->UpDownButton();
  QCOMPARE(QApplication::focusWidget(), upDown);
  QVERIFY(Form->testAttribute(Qt::WA_KeyboardFocusChange));
  const QColor highlight = upDown->palette().color(QPalette::Highlight);
  const QImage shown = upDown->grab().toImage();
  QCOMPARE(shown.pixelColor(QPoint(upDown->width() / 2, 1) * shown.devicePixelRatio()), highlight);
  QTest::mouseClick(Parts->Memo1->viewport(), Qt::LeftButton);
  QCOMPARE(QApplication::focusWidget(), Parts->Memo1);
  QVERIFY(Form->testAttribute(Qt::WA_KeyboardFocusChange));
  // The tape shows its focus too, in the room around its text.
  const QImage tape = Parts->Memo1->viewport()->grab().toImage();
  QCOMPARE(tape.pixelColor(QPoint(Parts->Memo1->viewport()->width() / 2, 1) * tape.devicePixelRatio()), highlight);
  Parts->btnInit10A->setFocus(Qt::TabFocusReason);
  const QImage button = Parts->btnInit10A->grab().toImage();
  QCOMPARE(button.pixelColor(QPoint(Parts->btnInit10A->width() / 2, 1) * button.devicePixelRatio()), highlight);
  QRadioButton* letters = Parts->rgPrintingMode->Item(0);
  letters->setFocus(Qt::TabFocusReason);
  const QImage item = letters->grab().toImage();
  QStyleOptionButton option;
  option.initFrom(letters);
  option.text = letters->text();
  const QRect text = letters->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, letters);
  QCOMPARE(item.pixelColor(QPoint(text.center().x(), text.top()) * item.devicePixelRatio()), highlight);
  upDown->setFocus(Qt::MouseFocusReason);
  const QImage again = upDown->grab().toImage();
  QCOMPARE(again.pixelColor(QPoint(upDown->width() / 2, 1) * again.devicePixelRatio()), highlight);
}

void AccessibilityTest::returnPressesRotorPhase_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void AccessibilityTest::returnPressesRotorPhase() {
  QFETCH(int, key);
  Activate();
  Choose(Parts->rgDeCodeMode, 2);
  Type("HELLO");
  QVERIFY(!Parts->Memo1->Text().isEmpty());
  Parts->btnInit10A->setFocus(Qt::TabFocusReason);
  // The space bar strikes its cap and does not press the button.
  QTest::keyClick(Parts->btnInit10A, Qt::Key_Space);
  QCOMPARE(Parts->Memo1->Text().size(), 7);
  QTest::keyClick(Parts->btnInit10A, Qt::Key(key));
  QVERIFY(Parts->Memo1->Text().isEmpty());
  QCOMPARE(Parts->Machine.Reel(1).GetIndexActCipher(), 0);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
