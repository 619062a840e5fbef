#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <functional>
#include <string_view>

#include "TapeLayout.h"

class QAction;
class QMenu;

namespace t406 {

/// The printer tape: read-only text that only grows, wrapped at the area's width, with a
/// vertical scroll bar. Each append lays out only the new characters and keeps the newest
/// in view; a paint draws only the lines in view. Undo may cut the end off again. The operator can select with the mouse
/// and copy through the context menu. The tape binds no keys: the caps' PC keys (Ctrl held
/// or not) pass on to the window.
class TTapeView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TTapeView(QWidget* parent = nullptr);

  /// Appends code-page-1250 bytes, as the printer reports them.
  void AppendBytes(std::string_view cp1250);
  /// Empties the tape.
  void Clear();
  /// Cuts the tape back to its first `length` characters (undo); the selection is kept
  /// where it still lies on the tape. Costs only the lines next to the cut.
  void CutTo(qsizetype length);
  /// The whole tape as text.
  QString Text() const { return FText; }

  /// The selected text; empty when nothing is selected.
  QString SelectedText() const;
  bool HasSelection() const { return FAnchor != FCursor; }
  /// Start and end offsets of the selection (start <= end).
  qsizetype SelectionStart() const { return std::min(FAnchor, FCursor); }
  qsizetype SelectionEnd() const { return std::max(FAnchor, FCursor); }
  /// The end of the selection the mouse moves (or where it was last pressed).
  qsizetype CursorPosition() const { return FCursor; }
  /// Selects text[anchor, cursor) (in either order), clamped to the tape.
  void SetSelection(qsizetype anchor, qsizetype cursor);
  /// Selects the whole tape.
  void SelectAll();
  /// Puts the selected text on the clipboard, or the whole tape when nothing is selected
  /// (nothing for an empty tape).
  void Copy() const;

  /// The lines as laid out at the present width.
  const TTapeLayout& Layout() const { return FLayout; }
  qsizetype LineCount() const { return FLayout.LineCount(); }
  QString LineText(qsizetype line) const;
  /// The offset under a point of the viewport.
  qsizetype OffsetAt(QPoint viewportPoint) const;
  /// The box of the character at offset, in viewport coordinates.
  QRect CharacterRect(qsizetype offset) const;
  /// Scrolls so that the line holding offset is in view.
  void EnsureVisible(qsizetype offset);

  /// The tape's two edit entries in a menu.
  struct EditActions {
    QAction* copy;
    QAction* selectAll;
  };
  /// Adds Copy, then Select All, to a menu.
  EditActions AddEditActions(QMenu& menu);
  /// The context menu: the builder's, when one was given, else Copy, then Select All.
  /// The caller owns it.
  QMenu* CreateContextMenu();
  /// Lets the window build the tape's context menu (with the tape's own entries first).
  void SetContextMenuBuilder(std::function<QMenu*()> builder) { FMenuBuilder = std::move(builder); }

 signals:
  /// The selection changed (by the mouse, Select All or Clear).
  void SelectionChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int LineTop(qsizetype line) const;
  int WholeLinesInView() const;
  void PaintLine(QPainter& painter, qsizetype line) const;
  void Relayout();
  void UpdateScrollRange();
  void ScrollToEnd();
  /// Scrolls to the end after the lines from firstChanged on have changed, and repaints them.
  void ShowEndFrom(qsizetype firstChanged);
  void SelectGroupAt(qsizetype offset);
  void ShareSelection() const;
  void NotifySelection();

  QString FText;
  TTapeLayout FLayout;
  qsizetype FAnchor = 0;
  qsizetype FCursor = 0;
  bool FSelecting = false;
  std::function<QMenu*()> FMenuBuilder;
};

}  // namespace t406
