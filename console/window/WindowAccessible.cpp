/*
 * Decides what a screen reader is told about the counter labels and about the tab row and page
 * stack of a tab widget. A factory installed in Qt picks the interface by class name and
 * surroundings, and leaves other widgets to Qt. Tabs and pages are filtered by whether the tab is
 * visible, worked out afresh at each call, so hiding a tab needs no notice here. The tab row makes
 * a tab's interface when it is first asked for, registers it with Qt and holds its id until the
 * row's own interface goes.
 */
#include "WindowAccessible.h"

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <mutex>
#include <utility>

#include "TCounterLabel.h"

namespace t406 {
namespace {

// The stack of pages inside a tab widget.
QTabWidget* TabWidgetOf(QObject* pages) {
  return pages->objectName() == QLatin1String("qt_tabwidget_stackedwidget") ? qobject_cast<QTabWidget*>(pages->parent())
                                                                             : nullptr;
}

// Qt asks with the object's own class name first and then with those of its base classes, so a
// match also proves the static casts below. Null lets Qt look further, which keeps its standard
// interface for stacks and tab bars outside a tab widget.
QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String(TCounterLabel::staticMetaObject.className())) {
    return new TCounterAccessible(static_cast<QLabel*>(object));
  }
  if (className == QLatin1String("QStackedWidget") && TabWidgetOf(object) != nullptr) {
    return new TShownPagesAccessible(static_cast<QStackedWidget*>(object));
  }
  if (className == QLatin1String("QTabBar") && qobject_cast<QTabWidget*>(object->parent()) != nullptr) {
    return new TShownTabsAccessible(static_cast<QTabBar*>(object));
  }
  return nullptr;
}

// One tab of a tab row: a page tab, named by its text, selected while its page shows.
class TTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TTabAccessible(QTabBar* tabs, int index) : FTabs(tabs), FIndex(index) {}

  // The cast matters: the action interface is a second base with its own address, and the caller
  // takes the untyped pointer as exactly that type.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FTabs ? FTabs->window()->windowHandle() : nullptr; }
  // The index is a position, not an identity: after tabs are removed it may lie past the end, and
  // the bar itself may be gone. The queries below then answer empty.
  bool isValid() const override { return FTabs && FIndex < FTabs->count(); }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.selectable = true;
    state.selected = FTabs->currentIndex() == FIndex;
    state.disabled = !FTabs->isTabEnabled(FIndex);
    return state;
  }
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect tab = FTabs->tabRect(FIndex);
    // tabRect counts from the bar's corner, while accessibility wants screen coordinates.
    return QRect(FTabs->mapToGlobal(tab.topLeft()), tab.size());
  }
  QString text(QAccessible::Text type) const override {
    if (!isValid()) return {};
    // The ampersand only marks the shortcut letter: "&Keys" is read as "Keys".
    if (type == QAccessible::Name) return QString(FTabs->tabText(FIndex)).remove(QLatin1Char('&'));
    if (type == QAccessible::Description) return FTabs->tabToolTip(FIndex);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FTabs); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& actionName) override {
    if (actionName == pressAction() && isValid()) FTabs->setCurrentIndex(FIndex);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> FTabs;
  int FIndex;
};

}  // namespace

TShownTabsAccessible::TShownTabsAccessible(QTabBar* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}

TShownTabsAccessible::~TShownTabsAccessible() {
  // Here FTabs maps tab numbers to registered ids. A tab interface has no QObject whose end would
  // make Qt drop it, so it must be deleted by id.
  for (const QAccessible::Id id : std::as_const(FTabs)) QAccessible::deleteAccessibleInterface(id);
}

QTabBar* TShownTabsAccessible::Tabs() const { return static_cast<QTabBar*>(widget()); }

// A place in this list is the child index, its value the tab number: of tabs 0, 1 and 2 with 1
// hidden, child 1 is tab 2.
QList<int> TShownTabsAccessible::Shown() const {
  QList<int> shown;
  for (int i = 0; i < Tabs()->count(); ++i) {
    if (Tabs()->isTabVisible(i)) shown << i;
  }
  return shown;
}

int TShownTabsAccessible::childCount() const { return static_cast<int>(Shown().size()); }

QAccessibleInterface* TShownTabsAccessible::child(int index) const {
  const QList<int> shown = Shown();
  if (index < 0 || index >= shown.size()) return nullptr;
  const int tab = shown.at(index);
  // Keyed by tab number, not child index, so a tab keeps its interface when a neighbour is hidden
  // or shown.
  if (!FTabs.contains(tab)) FTabs.insert(tab, QAccessible::registerAccessibleInterface(new TTabAccessible(Tabs(), tab)));
  return QAccessible::accessibleInterface(FTabs.value(tab));
}

int TShownTabsAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const QList<int> shown = Shown();
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const auto known = FTabs.constFind(shown.at(i));
    // Only a tab already handed out by child can match; a hidden one gives -1.
    if (known != FTabs.constEnd() && QAccessible::accessibleInterface(*known) == child) return static_cast<int>(i);
  }
  return -1;
}

TCounterAccessible::TCounterAccessible(QLabel* counter) : TValueAccessible(counter, QAccessible::StaticText) {}

QLabel* TCounterAccessible::Counter() const { return static_cast<QLabel*>(widget()); }

QString TCounterAccessible::ValueText() const { return Counter()->text(); }

QVariant TCounterAccessible::currentValue() const { return Counter()->text().toInt(); }

// A counter is read, not set: a click resets it.
void TCounterAccessible::setCurrentValue(const QVariant&) {}

// The largest number the shown digits can hold: "0042" has four, so 10000 - 1 = 9999.
QVariant TCounterAccessible::maximumValue() const {
  int most = 1;
  for (qsizetype digit = 0; digit < Counter()->text().size(); ++digit) most *= 10;
  return most - 1;
}

TShownPagesAccessible::TShownPagesAccessible(QStackedWidget* pages)
    : TChildListAccessible(pages, QAccessible::LayeredPane) {}

QWidgetList TShownPagesAccessible::Children() const {
  const auto* pages = static_cast<QStackedWidget*>(widget());
  const QTabWidget* tabs = TabWidgetOf(widget());
  QWidgetList shown;
  for (int i = 0; i < pages->count(); ++i) {
    // The tab is looked up by its page, so the stack's order need not be relied on.
    if (tabs == nullptr || tabs->isTabVisible(tabs->indexOf(pages->widget(i)))) shown << pages->widget(i);
  }
  return shown;
}

// Qt keeps an interface once made, so this must run before the widgets are first queried; repeated
// calls do nothing.
void InstallWindowAccessibility() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(WindowFactory); });
}

}  // namespace t406
