#pragma once

#include <QAccessibleWidget>

namespace t406 {

/// A control whose value a screen reader reads as a whole number from 0 in steps of one
/// (a reel's position, a count), with a text of its own for the value.
class TValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Value ? ValueText() : QAccessibleWidget::text(type);
  }

  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 protected:
  /// The value as a screen reader says it.
  virtual QString ValueText() const = 0;
};

}  // namespace t406
