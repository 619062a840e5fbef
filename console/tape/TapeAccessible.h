/*
 * Declares an adapter that keeps no copy of the tape's text: its text, caret and selection are
 * read from the TTapeView at each call, and its setters act on that view. One object serves as
 * both widget interface and text interface. InstallTapeAccessibility has to run before Qt is first
 * asked for a tape's interface, since Qt keeps the interface it made for an object and would go on
 * using a generic one.
 */
#pragma once

#include <QAccessibleWidget>

namespace t406 {

class TTapeView;

/// What a screen reader sees of the tape: read-only multi-line text with a selection.
class TTapeAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TTapeAccessible(TTapeView* view);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text type) const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  TTapeView* View() const;
  // Returns wrapped line `line` with its bounds; a line outside the layout gives an empty string
  // and both offsets -1.
  QString LineAround(int line, int* startOffset, int* endOffset) const;
};

/// Lets the accessibility framework describe every tape through TTapeAccessible. Safe to
/// call more than once.
void InstallTapeAccessibility();

}  // namespace t406
