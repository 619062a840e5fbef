/*
 * Answers a screen reader's questions about a tape by turning them into calls on its view and the
 * view's layout. Qt asks TapeFactory for an interface by class name, gets a TTapeAccessible and
 * reaches its text methods through interface_cast. Offsets count QChars from the start of the
 * whole text, and end offsets are exclusive. The three line queries look up the line of an offset
 * in the layout and share LineAround, while caret and selection changes go through the view's
 * SetSelection.
 */
#include "TapeAccessible.h"

#include <algorithm>
#include <mutex>

#include "TapeView.h"

namespace t406 {
namespace {

QAccessibleInterface* TapeFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(TTapeView::staticMetaObject.className()) && object && object->isWidgetType()) {
    return new TTapeAccessible(static_cast<TTapeView*>(object));
  }
  // Null lets Qt go on to other factories and to the object's base classes.
  return nullptr;
}

}  // namespace

TTapeAccessible::TTapeAccessible(TTapeView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

TTapeView* TTapeAccessible::View() const { return static_cast<TTapeView*>(widget()); }

void* TTapeAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast moves the pointer to the text base before it becomes a void*; a plain `this` would
  // point at the wrong base.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TTapeAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.editable = false;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

QString TTapeAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return View()->Text();
  return QAccessibleWidget::text(type);
}

void TTapeAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  // One selection at most exists, so its index is 0; other indexes, or no selection, give the
  // empty range 0..0.
  const bool exists = selectionIndex == 0 && View()->HasSelection();
  *startOffset = exists ? static_cast<int>(View()->SelectionStart()) : 0;
  *endOffset = exists ? static_cast<int>(View()->SelectionEnd()) : 0;
}

int TTapeAccessible::selectionCount() const { return View()->HasSelection() ? 1 : 0; }

void TTapeAccessible::addSelection(int startOffset, int endOffset) { View()->SetSelection(startOffset, endOffset); }

void TTapeAccessible::removeSelection(int selectionIndex) {
  // Collapsing the selection onto the cursor clears it without moving the caret.
  if (selectionIndex == 0) View()->SetSelection(View()->CursorPosition(), View()->CursorPosition());
}

void TTapeAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) View()->SetSelection(startOffset, endOffset);
}

int TTapeAccessible::cursorPosition() const { return static_cast<int>(View()->CursorPosition()); }

void TTapeAccessible::setCursorPosition(int position) { View()->SetSelection(position, position); }

QString TTapeAccessible::text(int startOffset, int endOffset) const {
  const QString all = View()->Text();
  const qsizetype from = std::clamp<qsizetype>(startOffset, 0, all.size());
  // Clamping the end to `from` keeps the length from going negative: with 5 characters, 3..9 gives
  // 3..5, and 4..2 gives an empty string.
  const qsizetype to = std::clamp<qsizetype>(endOffset, from, all.size());
  return all.mid(from, to - from);
}

QString TTapeAccessible::LineAround(int line, int* startOffset, int* endOffset) const {
  const TTapeLayout& layout = View()->Layout();
  if (line < 0 || line >= layout.LineCount()) {
    *startOffset = *endOffset = -1;
    return {};
  }
  *startOffset = static_cast<int>(layout.LineStart(line));
  *endOffset = static_cast<int>(layout.LineEnd(line));
  return View()->LineText(line);
}

// Lines are the tape's wrapped lines as shown, not the text's line feeds (it has none).
QString TTapeAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                          int* endOffset) const {
  // Other boundaries go to Qt's default, which works on text() and characterCount().
  if (boundary != QAccessible::LineBoundary) {
    return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
  }
  const int line = static_cast<int>(View()->Layout().LineOf(offset));
  // On the first line this asks for line -1, which LineAround answers with an empty string and
  // offsets of -1.
  return LineAround(line - 1, startOffset, endOffset);
}

QString TTapeAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                         int* endOffset) const {
  if (boundary != QAccessible::LineBoundary) {
    return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
  }
  const int line = static_cast<int>(View()->Layout().LineOf(offset));
  return LineAround(line + 1, startOffset, endOffset);
}

QString TTapeAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                      int* endOffset) const {
  if (boundary != QAccessible::LineBoundary) {
    return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
  }
  const int line = static_cast<int>(View()->Layout().LineOf(offset));
  // An offset where two lines meet belongs to the later one: with lines starting at 0 and 10,
  // offset 10 gives the second.
  return LineAround(line, startOffset, endOffset);
}

int TTapeAccessible::characterCount() const { return static_cast<int>(View()->Text().size()); }

QRect TTapeAccessible::characterRect(int offset) const {
  const QRect box = View()->CharacterRect(offset);
  // The view gives the box in viewport coordinates; screen readers expect screen coordinates.
  return QRect(View()->viewport()->mapToGlobal(box.topLeft()), box.size());
}

int TTapeAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = View()->viewport()->mapFromGlobal(point);
  // Without this test a point outside the viewport would still be passed to OffsetAt; -1 says that
  // no character is there.
  if (!View()->viewport()->rect().contains(local)) return -1;
  return static_cast<int>(View()->OffsetAt(local));
}

void TTapeAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) { View()->EnsureVisible(startIndex); }

QString TTapeAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // One face and one colour for the whole tape.
  *startOffset = 0;
  *endOffset = characterCount();
  // An offset equal to the length is accepted, as the caret can stand after the last character.
  if (offset < 0 || offset > *endOffset) *startOffset = *endOffset = -1;
  return {};
}

void InstallTapeAccessibility() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(TapeFactory); });
}

}  // namespace t406
