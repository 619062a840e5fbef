#pragma once

#include <QAccessibleWidget>
#include <QHash>

#include "ChildListAccessible.h"
#include "ValueAccessible.h"

class QLabel;
class QStackedWidget;
class QTabBar;

namespace t406 {

/// A counter as a screen reader reads it: a label named after what it counts ("Group
/// counter"), whose value is the count it shows.
class TCounterAccessible : public TValueAccessible {
 public:
  explicit TCounterAccessible(QLabel* counter);

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;

 protected:
  QString ValueText() const override;

 private:
  QLabel* Counter() const;
};

/// The pages of a tab widget as a screen reader sees them: only those whose tab shows,
/// so that a page whose tab is hidden is not in the tree at all.
class TShownPagesAccessible : public TChildListAccessible {
 public:
  explicit TShownPagesAccessible(QStackedWidget* pages);

 protected:
  QWidgetList Children() const override;
};

/// The tab row of a tab widget as a screen reader sees it: only the tabs that show, each
/// a page tab that can be selected; a hidden tab and the row's scroll buttons stay out.
class TShownTabsAccessible : public QAccessibleWidget {
 public:
  explicit TShownTabsAccessible(QTabBar* tabs);
  ~TShownTabsAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QTabBar* Tabs() const;
  QList<int> Shown() const;

  mutable QHash<int, QAccessible::Id> FTabs;  // by tab index
};

/// Lets the accessibility framework describe the counters (TCounterLabel), and the pages
/// and the tab row of every tab widget, through these interfaces. Safe to call more than once.
void InstallWindowAccessibility();

}  // namespace t406
