#pragma once

#include <QAccessibleWidget>
#include <QWidget>

namespace t406 {

/// A widget as a screen reader sees it whose children are the widgets it chooses, not
/// all of its child widgets: pictures and hidden pages stay out of the tree.
class TChildListAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QWidgetList children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || !child->object() || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
  }

 protected:
  /// The children, in the order a screen reader reads them.
  virtual QWidgetList Children() const = 0;
};

}  // namespace t406
