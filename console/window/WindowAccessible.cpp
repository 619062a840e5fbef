#include "WindowAccessible.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <mutex>

#include "TCounterLabel.h"

namespace t406 {
namespace {

// The stack of pages inside a tab widget.
QTabWidget* TabWidgetOf(QObject* pages) {
  return pages->objectName() == QLatin1String("qt_tabwidget_stackedwidget") ? qobject_cast<QTabWidget*>(pages->parent())
                                                                             : nullptr;
}

QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String(TCounterLabel::staticMetaObject.className())) {
    return new TCounterAccessible(static_cast<QLabel*>(object));
  }
  if (className == QLatin1String("QStackedWidget") && TabWidgetOf(object) != nullptr) {
    return new TShownPagesAccessible(static_cast<QStackedWidget*>(object));
  }
  return nullptr;
}

}  // namespace

TCounterAccessible::TCounterAccessible(QLabel* counter) : TValueAccessible(counter, QAccessible::StaticText) {}

QLabel* TCounterAccessible::Counter() const { return static_cast<QLabel*>(widget()); }

QString TCounterAccessible::ValueText() const { return Counter()->text(); }

QVariant TCounterAccessible::currentValue() const { return Counter()->text().toInt(); }

// A counter is read, not set: a click resets it.
void TCounterAccessible::setCurrentValue(const QVariant&) {}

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
    if (tabs == nullptr || tabs->isTabVisible(tabs->indexOf(pages->widget(i)))) shown << pages->widget(i);
  }
  return shown;
}

void InstallWindowAccessibility() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(WindowFactory); });
}

}  // namespace t406
