/*
 * Gives Qt's accessibility framework its interfaces for a reel and the children it exposes.
 * InstallReelAccessibility registers ReelFactory with Qt, which calls it with a class name when a
 * widget is queried. No interface stores letters or positions: queries read the view or the widget
 * at that moment, and changes go back through TurnTo and showPopup. The position and letter
 * interfaces also hold a plain pointer to the reel view, found as the widget's parent.
 */
#include "ReelAccessible.h"

#include <algorithm>
#include <mutex>

#include "CipherReelView.h"
#include "CodePage.h"
#include "LetterWindow.h"
#include "ReelComboBox.h"
#include "UpDown.h"

namespace t406 {
namespace {

TCipherReelView* ReelOf(QObject* child) { return qobject_cast<TCipherReelView*>(child->parent()); }

// Qt tries the object's own class name and then those of its base classes, so a matching name
// makes the static_cast valid. A null result lets Qt go on to the next factory or name.
QAccessibleInterface* ReelFactory(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String(TCipherReelView::staticMetaObject.className())) {
    return new TReelAccessible(static_cast<TCipherReelView*>(object));
  }
  if (className == QLatin1String(TReelComboBox::staticMetaObject.className())) {
    return new TReelBoxAccessible(static_cast<TReelComboBox*>(object));
  }
  TCipherReelView* view = ReelOf(object);
  if (view == nullptr) return nullptr;
  if (className == QLatin1String(TUpDown::staticMetaObject.className())) {
    return new TReelPositionAccessible(static_cast<TUpDown*>(object), view);
  }
  if (className == QLatin1String(TLetterWindow::staticMetaObject.className())) {
    const auto& windows = view->CipherViews();
    // The row is found by comparing addresses and stays with the interface, which asks the view
    // for that row's description.
    for (int row = 0; row < TCipherReelView::kRows; ++row) {
      if (windows[static_cast<std::size_t>(row)] == object) {
        return new TReelLetterAccessible(static_cast<QWidget*>(object), view, row);
      }
    }
  }
  return nullptr;
}

}  // namespace

TReelAccessible::TReelAccessible(TCipherReelView* view) : TChildListAccessible(view, QAccessible::Grouping) {}

TCipherReelView* TReelAccessible::View() const { return static_cast<TCipherReelView*>(widget()); }

QWidgetList TReelAccessible::Children() const {
  QWidgetList children;
  for (QLabel* window : View()->CipherViews()) children << window;
  children << View()->UpDownButton();
  for (TReelComboBox* box : View()->SettingsBoxes()) children << box;
  return children;
}

TReelPositionAccessible::TReelPositionAccessible(TUpDown* upDown, TCipherReelView* view)
    : TValueAccessible(upDown, QAccessible::Slider), FView(view) {}

QString TReelPositionAccessible::ValueText() const { return FView->PositionText(); }

QVariant TReelPositionAccessible::currentValue() const { return FView->ShownPosition(); }

void TReelPositionAccessible::setCurrentValue(const QVariant& value) {
  // A value that does not convert to a number leaves this false, and the reel stays where it is.
  bool number = false;
  const int position = value.toInt(&number);
  if (number) FView->TurnTo(position);
}

QVariant TReelPositionAccessible::maximumValue() const { return kContacts - 1; }

QString TReelPositionAccessible::text(QAccessible::Text type) const {
  if (type != QAccessible::Name) return TValueAccessible::text(type);
  return TValueAccessible::text(type) + QStringLiteral(", ") + CipherLetter(FView->ShownPosition());
}

TReelLetterAccessible::TReelLetterAccessible(QWidget* window, TCipherReelView* view, int row)
    : QAccessibleWidget(window, QAccessible::StaticText), FView(view), FRow(row) {}

QString TReelLetterAccessible::text(QAccessible::Text type) const {
  switch (type) {
    case QAccessible::Name:
      return static_cast<QLabel*>(widget())->text();
    case QAccessible::Description:
      return FView->LetterDescription(FRow);
    default:
      return QAccessibleWidget::text(type);
  }
}

TReelBoxAccessible::TReelBoxAccessible(TReelComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

TReelComboBox* TReelBoxAccessible::Box() const { return static_cast<TReelComboBox*>(widget()); }

void* TReelBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The class has two bases, and the text one lies at another address than the first. The cast
  // shifts the pointer before it becomes a void*, after which no adjustment is possible.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString TReelBoxAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return Box()->currentText();
  return QAccessibleWidget::text(type);
}

QStringList TReelBoxAccessible::actionNames() const {
  return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
}

void TReelBoxAccessible::doAction(const QString& actionName) {
  if (actionName == showMenuAction() || actionName == pressAction()) {
    Box()->showPopup();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

void TReelBoxAccessible::selection(int, int* startOffset, int* endOffset) const { *startOffset = *endOffset = 0; }

QString TReelBoxAccessible::text(int startOffset, int endOffset) const {
  const QString shown = Box()->currentText();
  // Offsets outside the text are pulled in, and the end never falls before the start. For the text
  // "1", offsets 0 and 5 give "1", and offsets 1 and 0 give an empty string.
  const int from = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
  const int to = std::clamp(endOffset, from, static_cast<int>(shown.size()));
  return shown.mid(from, to - from);
}

int TReelBoxAccessible::characterCount() const { return static_cast<int>(Box()->currentText().size()); }

// The item stands at the top left of the box's field.
QRect TReelBoxAccessible::characterRect(int offset) const {
  // Each valid offset gets the rectangle of the whole text. An empty text has no valid offset, so
  // even 0 gives an empty rectangle, and offsetAtPoint then returns -1.
  if (offset < 0 || offset >= characterCount()) return {};
  const QFontMetrics metrics(Box()->font());
  const QRect glyph(3, 3, metrics.horizontalAdvance(Box()->currentText()), metrics.height());
  return QRect(Box()->mapToGlobal(glyph.topLeft()), glyph.size());
}

int TReelBoxAccessible::offsetAtPoint(const QPoint& point) const {
  return characterRect(0).contains(point) ? 0 : -1;
}

QString TReelBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  // The offset just past the last character is still accepted: with one character, 0 and 1 report
  // the range 0 to 1, while 2 reports -1 for both ends.
  if (offset < 0 || offset > *endOffset) *startOffset = *endOffset = -1;
  return {};
}

void InstallReelAccessibility() {
  // Later calls find the flag set and do nothing.
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(ReelFactory); });
}

}  // namespace t406
