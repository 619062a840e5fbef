// The window's two context menus: their groups in the order of the plan, and the ways
// they open (right click, the Menu key, Shift+F10).
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <memory>

#include "CipherReelView.h"
#include "ContextMenus.h"
#include "Form1Fixture.h"
#include "MessageBoxes.h"
#include "T406Version.h"
#include "TapeView.h"

using t406::TContextMenus;
using t406::TMenuGroup;
using t406::TMenuPlace;

namespace {

// The entries of a menu, a separator as "|".
QStringList Entries(const QMenu* menu) {
  QStringList entries;
  if (menu == nullptr) return entries;
  for (const QAction* action : menu->actions()) entries << (action->isSeparator() ? QStringLiteral("|") : action->text());
  return entries;
}

// The Messages group on a fresh window, with nothing to undo, save or clear.
const QStringList kMessages{"Type Clipboard\tCtrl+V", "Undo\tCtrl+Z, Backspace", "Save Tape As…\tCtrl+S", "Clear Tape"};

// The key sheets' group, and the key map's.
const QStringList kKeys{"Copy Key", "Copy Key at Current Positions", "Paste Key", "Open Key Sheet…\tCtrl+O",
                        "Save Key Sheet As…", "Back to Key Start"};
const QStringList kKeyMap{"|", "PC Keys by Letter"};

// The last group of both menus.
const QStringList kAbout{"|", "About T406"};

QStringList PopupEntries() { return Entries(qobject_cast<QMenu*>(QApplication::activePopupWidget())); }

}  // namespace

class ContextMenusTest : public QObject, public Form1Fixture {
  Q_OBJECT

 private slots:
  void init() {
    SetUp();
    QVERIFY(ShowActive());
  }
  void cleanup() {
    ClosePopups();
    TearDown();
  }

  // Each group shows where the plan puts it, in the plan's order whatever order the
  // features added their entries in; a group without entries leaves no trace.
  void groupsFollowThePlan_data() {
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("tape");
    QTest::addColumn<QStringList>("page");
    const QStringList edit{"&Copy\tCtrl+C", "Select All\tCtrl+A"};
    // The messages', the key sheets' and the signal path view's own entries, always in
    // their groups.
    const QStringList messages = kMessages;
    const QStringList keys = kKeys;
    const QStringList views = kKeyMap + QStringList{QStringLiteral("|"), QStringLiteral("Signal Path\tF2")};
    const QStringList bar{"|"};
    const QStringList tapeStart = edit + bar + messages;
    QTest::newRow("the window's own") << "" << (tapeStart + bar + keys + views + kAbout)
                                      << (keys + views + kAbout);
    QTest::newRow("views") << "V" << (tapeStart + bar + keys + views + QStringList{"V"} + kAbout)
                           << (keys + views + QStringList{"V"} + kAbout);
    QTest::newRow("messages") << "M" << (tapeStart + QStringList{"M", "|"} + keys + views + kAbout)
                              << (keys + views + kAbout);
    QTest::newRow("keys, then messages")
        << "KM" << (tapeStart + QStringList{"M", "|"} + keys + QStringList{"K"} + views + kAbout)
        << (keys + QStringList{"K"} + views + kAbout);
    QTest::newRow("all, last first")
        << "VKM" << (tapeStart + QStringList{"M", "|"} + keys + QStringList{"K"} + views + QStringList{"V"} + kAbout)
        << (keys + QStringList{"K"} + views + QStringList{"V"} + kAbout);
  }
  void groupsFollowThePlan() {
    QFETCH(QString, added);
    QFETCH(QStringList, tape);
    QFETCH(QStringList, page);
    const std::map<QChar, TMenuGroup> groups{
        {u'M', TMenuGroup::Messages}, {u'K', TMenuGroup::Keys}, {u'V', TMenuGroup::Views}};
    for (const QChar name : added) {
      Form->ContextMenus().AddToGroup(groups.at(name), [name](QMenu& menu, TMenuPlace) { menu.addAction(name); });
    }
    std::unique_ptr<QMenu> tapeMenu(Form->ContextMenus().Build(TMenuPlace::Tape, Form.get()));
    std::unique_ptr<QMenu> pageMenu(Form->ContextMenus().Build(TMenuPlace::Page, Form.get()));
    QCOMPARE(Entries(tapeMenu.get()), tape);
    QCOMPARE(Entries(pageMenu.get()), page);
    // The tape opens the same menu as the window builds for it.
    std::unique_ptr<QMenu> opened(Form->findChild<t406::TTapeView*>("Memo1")->CreateContextMenu());
    QCOMPARE(Entries(opened.get()), tape);
  }

  // The Menu key and Shift+F10 act at their release on the focused control, as a right
  // click there: the tape opens its menu, a reel switches its face (once), any other
  // control passes the request to the page, whose menu opens.
  void keysOpenTheMenuOfTheFocus_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("opened");
    const QStringList page = kKeys + kKeyMap + QStringList{"|", "Signal Path\tF2", "V"} + kAbout;
    const QStringList tape = QStringList{"&Copy\tCtrl+C", "Select All\tCtrl+A", "|"} + kMessages + QStringList{"|"} + page;
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    QTest::newRow("tape, Menu key") << "Memo1" << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << tape;
    QTest::newRow("tape, Shift+F10") << "Memo1" << int(Qt::Key_F10) << shift << tape;
    QTest::newRow("button, Shift+F10") << "btnInit10A" << int(Qt::Key_F10) << shift << page;
    QTest::newRow("selector, Menu key") << "rgDeCodeMode" << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << page;
    QTest::newRow("reel, Shift+F10") << "CipherReelView3" << int(Qt::Key_F10) << shift << QStringList{};
    QTest::newRow("tape, F10 alone") << "Memo1" << int(Qt::Key_F10) << Qt::KeyboardModifiers() << QStringList{};
  }
  void keysOpenTheMenuOfTheFocus() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, opened);
    Form->ContextMenus().AddToGroup(TMenuGroup::Views, [](QMenu& menu, TMenuPlace) { menu.addAction("V"); });
    auto* reel = Form->findChild<t406::TCipherReelView*>("CipherReelView3");
    QWidget* control = Form->findChild<QWidget*>(focus);
    // A selector's focus is on its chosen item.
    if (auto* group = qobject_cast<t406::TRadioGroup*>(control)) control = group->Item(group->ItemIndex());
    QVERIFY(control);
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
    QTest::keyPress(Form->windowHandle(), Qt::Key(key), modifiers);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(!reel->GetShowSettings());
    QTest::keyRelease(Form->windowHandle(), Qt::Key(key), Qt::NoModifier);
    QCOMPARE(PopupEntries(), opened);
    QCOMPARE(reel->GetShowSettings(), focus == QLatin1String("CipherReelView3"));
    QVERIFY(Form->findChild<t406::TTapeView*>("Memo1")->Text().isEmpty());
  }

  // A right click that no control takes opens the page's menu; on the tape, the tape's.
  void rightClickOpensTheMenuOfThePlace_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("opened");
    const QStringList page = kKeys + QStringList{"K"} + kKeyMap + QStringList{"|", "Signal Path\tF2"} + kAbout;
    QTest::newRow("page's empty area") << "TabSheet3" << page;
    QTest::newRow("reel number") << "Label1" << page;
    QTest::newRow("tape") << "Memo1" << (QStringList{"&Copy\tCtrl+C", "Select All\tCtrl+A", "|"} + kMessages + QStringList{"|"} + page);
  }
  void rightClickOpensTheMenuOfThePlace() {
    QFETCH(QString, target);
    QFETCH(QStringList, opened);
    Form->ContextMenus().AddToGroup(TMenuGroup::Keys, [](QMenu& menu, TMenuPlace) { menu.addAction("K"); });
    auto* widget = Form->findChild<QWidget*>(target);
    QVERIFY(widget);
    // Below the tape, left of the keyboard, the page shows only itself.
    const QPoint at = target == QLatin1String("TabSheet3") ? QPoint(4, 630) : widget->rect().center();
    if (target == QLatin1String("TabSheet3")) QCOMPARE(widget->childAt(at), nullptr);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(target == QLatin1String("Memo1") ? static_cast<t406::TTapeView*>(widget)->viewport() : widget,
                            &request);
    QCOMPARE(PopupEntries(), opened);
  }

  // "About T406", last in both menus, says after the menu has closed what the program is,
  // its version, copyright and licence and where its manual is, in one box of that title.
  void aboutSaysWhatTheProgramIs_data() {
    QTest::addColumn<int>("place");
    QTest::newRow("tape") << int(TMenuPlace::Tape);
    QTest::newRow("page") << int(TMenuPlace::Page);
  }
  void aboutSaysWhatTheProgramIs() {
    QFETCH(int, place);
    std::vector<t406::MessageBoxRequest> boxes;
    const t406::MessageBoxSink before =
        t406::SetMessageBoxSink([&boxes](const t406::MessageBoxRequest& box) { boxes.push_back(box); });
    std::unique_ptr<QMenu> menu(Form->ContextMenus().Build(TMenuPlace(place), Form.get()));
    QAction* about = menu->actions().back();
    QCOMPARE(about->text(), QStringLiteral("About T406"));
    QCOMPARE(about->objectName(), QStringLiteral("actionAbout"));
    about->trigger();
    QVERIFY(boxes.empty());
    QCoreApplication::sendPostedEvents();
    t406::SetMessageBoxSink(before);
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes.front().title, QStringLiteral("About T406"));
    QCOMPARE(boxes.front().icon, QMessageBox::Information);
    const QString text = boxes.front().text;
    for (const QString& part : {QStringLiteral("T406 ") + QString::fromLatin1(t406::version::kShown),
                                QStringLiteral("Tolvan T406-8B"), QStringLiteral("Copyright (C) 2026 The T406 developers"),
                                QStringLiteral("MIT licence"), QStringLiteral("man t406")}) {
      QVERIFY2(text.contains(part), qPrintable(part + " not in " + text));
    }
    QVERIFY2(!text.contains(QStringLiteral("http")), qPrintable(text));
  }
};

QTEST_MAIN(ContextMenusTest)
#include "ContextMenusTest.moc"
