#pragma once

#include <QAccessibleWidget>

#include "ChildListAccessible.h"
#include "ValueAccessible.h"

namespace t406 {

class TCipherReelView;
class TReelComboBox;
class TUpDown;

/// What a screen reader sees of a reel: a group ("Reel 3") holding its seven letter
/// windows, its position control and its five settings boxes; the pin markers and the
/// frame are pictures only and stay out of the tree.
class TReelAccessible : public TChildListAccessible {
 public:
  explicit TReelAccessible(TCipherReelView* view);

 protected:
  QWidgetList Children() const override;

 private:
  TCipherReelView* View() const;
};

/// A reel's position control as a slider ("Reel 3 position"): its value is the letter
/// in the centre window and its number 0..29, the Up and Down keys change it as the
/// arrows do, and a screen reader may set it.
class TReelPositionAccessible : public TValueAccessible {
 public:
  TReelPositionAccessible(TUpDown* upDown, TCipherReelView* view);

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  /// Its name carries the centre letter too ("Reel 3 position, Г"): the AT-SPI bridge of
  /// Qt 6.4 hands a screen reader the value as a number only.
  QString text(QAccessible::Text type) const override;

 protected:
  QString ValueText() const override;

 private:
  TCipherReelView* FView;
};

/// A letter window: its name is its letter; its description marks the current position
/// (the centre window), the reel's own type letter (drawn red) and a set pin.
class TReelLetterAccessible : public QAccessibleWidget {
 public:
  TReelLetterAccessible(QWidget* window, TCipherReelView* view, int row);

  QString text(QAccessible::Text type) const override;

 private:
  TCipherReelView* FView;
  int FRow;
};

/// A reel's settings box as a screen reader reads it: a combo box named after its reel and
/// setting ("Reel 3 rim shift") whose text and value are the item it shows (a reel letter,
/// or the side "1" or "2"); its open list is a popup and not one of its children.
class TReelBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TReelBoxAccessible(TReelComboBox* box);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  TReelComboBox* Box() const;
};

/// Lets the accessibility framework describe every reel through these interfaces. Safe
/// to call more than once.
void InstallReelAccessibility();

}  // namespace t406
