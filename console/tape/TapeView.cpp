/*
 * Shows a growing text as a read-only, line-wrapped area that the mouse can select from. FText
 * holds the characters and FLayout the line starts, so a change to the text goes to FText first,
 * then to the layout, then to the scroll bar, the repaint and the accessibility event. The scroll
 * bar's value is the index of the top line; painting, hit testing and character boxes convert
 * between text offsets and viewport pixels through it. FAnchor and FCursor are the two ends of the
 * selection, in either order, and stay between 0 and the text's length.
 */
#include "TapeView.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "CodePage.h"
#include "Fonts.h"
#include "MachineStyle.h"
#include "TapeAccessible.h"

namespace t406 {
namespace {

// Room between the frame and the text, as a memo leaves it.
constexpr int kPadding = 2;

bool IsBlank(QChar c) { return c == u' '; }

}  // namespace

TTapeView::TTapeView(QWidget* parent) : QAbstractScrollArea(parent) {
  InstallTapeAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  // Always shown, so that a growing tape never narrows the text and re-wraps it.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Lines wrap at the width, so only blanks hanging at a line's end can lie past the edge.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::IBeamCursor);
  setAccessibleName(tr("Printer tape"));
  setFont(FaceFontPixels(Face::Courier, 21, true));
  // Done here as well, so that the layout has its font and width even if setFont brought no
  // FontChange event.
  FLayout.SetFont(font());
  Relayout();
}

void TTapeView::AppendBytes(std::string_view cp1250) {
  // Nothing to add: the view does not jump to the end and no event is sent.
  if (cp1250.empty()) return;
  const QString added = DecodeCp1250(cp1250);
  // Taken before FText grows: the old length is the offset of the first new character.
  const qsizetype from = FText.size();
  // Only the last line can change: a wrap moves its last group down.
  const qsizetype firstChanged = std::max<qsizetype>(0, FLayout.LineCount() - 1);
  FText += added;
  FLayout.Extend(FText, from);
  ShowEndFrom(firstChanged);
  QAccessibleTextInsertEvent inserted(this, static_cast<int>(from), added);
  QAccessible::updateAccessibility(&inserted);
}

void TTapeView::Clear() {
  // The text and the selection state are read before the reset, because the notices at the end
  // report what was there.
  const QString removed = FText;
  const bool hadSelection = HasSelection();
  FText.clear();
  FLayout.Clear();
  FAnchor = FCursor = 0;
  FSelecting = false;
  // With no lines the range shrinks to 0..0, which also takes the bar back to the top.
  UpdateScrollRange();
  viewport()->update();
  if (hadSelection) NotifySelection();
  if (!removed.isEmpty()) {
    QAccessibleTextRemoveEvent gone(this, 0, removed);
    QAccessible::updateAccessibility(&gone);
  }
}

void TTapeView::CutTo(qsizetype length) {
  // Only a real shortening goes on. Length 0 is left to Clear, so length - 1 below is always the
  // offset of a kept character.
  if (length < 0 || length >= FText.size()) return;
  if (length == 0) return Clear();
  const QString removed = FText.sliced(length);
  // Must be asked before the ends are pulled back. Cut to 5, a selection 3..8 becomes 3..5 and is
  // announced; a selection 1..4 stays as it is, silently.
  const bool selectionMoves = SelectionEnd() > length;
  // The line before the last kept one may change; what lies above it stays.
  const qsizetype firstChanged = std::max<qsizetype>(0, FLayout.LineOf(length - 1) - 1);
  // The layout wants the text already cut, while firstChanged had to be found in the old lines.
  FText.truncate(length);
  FLayout.CutTo(FText);
  FAnchor = std::min(FAnchor, length);
  FCursor = std::min(FCursor, length);
  ShowEndFrom(firstChanged);
  if (selectionMoves) NotifySelection();
  QAccessibleTextRemoveEvent gone(this, static_cast<int>(length), removed);
  QAccessible::updateAccessibility(&gone);
}

QString TTapeView::SelectedText() const { return FText.mid(SelectionStart(), SelectionEnd() - SelectionStart()); }

void TTapeView::SetSelection(qsizetype anchor, qsizetype cursor) {
  anchor = std::clamp<qsizetype>(anchor, 0, FText.size());
  cursor = std::clamp<qsizetype>(cursor, 0, FText.size());
  // Compared after clamping, so a drag that stays at the same offset neither repaints nor signals.
  if (anchor == FAnchor && cursor == FCursor) return;
  FAnchor = anchor;
  FCursor = cursor;
  viewport()->update();
  NotifySelection();
}

void TTapeView::SelectAll() {
  SetSelection(0, FText.size());
  ShareSelection();
}

void TTapeView::Copy() const {
  if (HasSelection()) {
    QGuiApplication::clipboard()->setText(SelectedText());
  } else if (!FText.isEmpty()) {
    QGuiApplication::clipboard()->setText(FText);
  }
}

QString TTapeView::LineText(qsizetype line) const {
  const qsizetype start = FLayout.LineStart(line);
  // The hanging blanks and a closing line feed are part of the result; PaintLine drops the line
  // feed before it draws.
  return FText.mid(start, FLayout.LineEnd(line) - start);
}

qsizetype TTapeView::OffsetAt(QPoint viewportPoint) const {
  if (FLayout.LineCount() == 0) return 0;
  const int y = viewportPoint.y() - kPadding;
  const qsizetype line = verticalScrollBar()->value() + (y < 0 ? -1 : y / FLayout.LineHeight());
  if (line < 0) return 0;
  if (line >= FLayout.LineCount()) return FText.size();
  return FLayout.OffsetAtX(FText, line, viewportPoint.x() - kPadding);
}

QRect TTapeView::CharacterRect(qsizetype offset) const {
  offset = std::clamp<qsizetype>(offset, 0, FText.size());
  const qsizetype line = FLayout.LineOf(offset);
  // An empty tape has no line to ask for its start.
  const qsizetype start = FLayout.LineCount() > 0 ? FLayout.LineStart(line) : 0;
  const qreal left = kPadding + FLayout.Span(FText, start, offset);
  // The end offset has no character, so its box is one pixel wide.
  const qreal width = offset < FText.size() ? FLayout.Span(FText, offset, offset + 1) : 1;
  return QRectF(left, LineTop(line), width, FLayout.LineHeight()).toAlignedRect();
}

void TTapeView::EnsureVisible(qsizetype offset) {
  const int line = static_cast<int>(FLayout.LineOf(offset));
  QScrollBar* bar = verticalScrollBar();
  if (line < bar->value()) {
    bar->setValue(line);
  } else if (line >= bar->value() + WholeLinesInView()) {
    bar->setValue(line - WholeLinesInView() + 1);
  }
}

TTapeView::EditActions TTapeView::AddEditActions(QMenu& menu) {
  QAction* copy = menu.addAction(tr("&Copy"), this, &TTapeView::Copy);
  copy->setEnabled(!FText.isEmpty());
  QAction* selectAll = menu.addAction(tr("Select All"), this, &TTapeView::SelectAll);
  selectAll->setEnabled(!FText.isEmpty());
  return {copy, selectAll};
}

QMenu* TTapeView::CreateContextMenu() {
  // A null menu from the builder is passed on; contextMenuEvent then opens nothing.
  if (FMenuBuilder) return FMenuBuilder();
  auto* menu = new QMenu(this);
  AddEditActions(*menu);
  return menu;
}

void TTapeView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The focus frame is painted on the viewport, so a change of focus must repaint it.
  viewport()->update();
}

void TTapeView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void TTapeView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  // The focus frame lies in the room between the frame and the text.
  if (hasFocus()) PaintFocusFrame(painter, viewport()->rect(), palette());
  if (FLayout.LineCount() == 0) return;
  painter.setFont(font());
  const int lineHeight = FLayout.LineHeight();
  const int topLine = verticalScrollBar()->value();
  const QRect area = event->rect();
  const qsizetype first = topLine + std::max(0, (area.top() - kPadding) / lineHeight);
  const qsizetype last =
      std::min<qsizetype>(FLayout.LineCount() - 1, topLine + std::max(0, area.bottom() - kPadding) / lineHeight);
  for (qsizetype line = first; line <= last; ++line) PaintLine(painter, line);
}

void TTapeView::PaintLine(QPainter& painter, qsizetype line) const {
  const qsizetype start = FLayout.LineStart(line);
  const qsizetype end = FLayout.LineEnd(line);
  QString chars = FText.mid(start, end - start);
  // Only the drawn text loses the line feed; end still counts it for the selection below.
  if (chars.endsWith(u'\n')) chars.chop(1);
  const int top = LineTop(line);
  const QPointF baseline(kPadding, top + FLayout.Ascent());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(baseline, chars);

  const qsizetype from = std::max(SelectionStart(), start);
  const qsizetype to = std::min(SelectionEnd(), end);
  if (from >= to) return;
  const qreal left = kPadding + FLayout.Span(FText, start, from);
  const QRectF box(left, top, FLayout.Span(FText, from, to), FLayout.LineHeight());
  painter.fillRect(box, palette().brush(QPalette::Highlight));
  painter.save();
  painter.setClipRect(box);
  painter.setPen(palette().color(QPalette::HighlightedText));
  // Draws the whole line again from the same baseline, clipped to the box, so the selected
  // characters lie exactly where the plain ones were.
  painter.drawText(baseline, chars);
  painter.restore();
}

void TTapeView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A change of height alone moves no line break, but it changes how many whole lines fit, and
  // with them the scroll range.
  if (viewport()->width() - 2 * kPadding != FLayout.Width()) {
    Relayout();
  } else {
    UpdateScrollRange();
  }
}

void TTapeView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    FLayout.SetFont(font());
    Relayout();
  }
}

void TTapeView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  const qsizetype at = OffsetAt(event->position().toPoint());
  const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
  FSelecting = true;
  // A plain press puts both ends at one offset, which drops the old selection; with Shift the
  // anchor stays and only the cursor moves.
  SetSelection(extend ? FAnchor : at, at);
}

void TTapeView::mouseMoveEvent(QMouseEvent* event) {
  if (!FSelecting || !event->buttons().testFlag(Qt::LeftButton)) {
    QAbstractScrollArea::mouseMoveEvent(event);
    return;
  }
  const qsizetype at = OffsetAt(event->position().toPoint());
  SetSelection(FAnchor, at);
  // Scrolls along when the drag leaves the view at the top or bottom.
  EnsureVisible(at);
}

void TTapeView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !FSelecting) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  FSelecting = false;
  // Shared once, when the drag ends, rather than at every move.
  ShareSelection();
}

void TTapeView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    return;
  }
  // Otherwise a small move before the button comes up would replace the selected group.
  FSelecting = false;
  SelectGroupAt(OffsetAt(event->position().toPoint()));
  ShareSelection();
}

void TTapeView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateContextMenu();
  if (menu == nullptr) return;
  // The menu belongs to this caller, and popup returns at once, so the menu must delete itself
  // when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

int TTapeView::LineTop(qsizetype line) const {
  // Lines scrolled off at the top get a negative result, which ShowEndFrom relies on clipping to
  // 0.
  return kPadding + static_cast<int>(line - verticalScrollBar()->value()) * FLayout.LineHeight();
}

int TTapeView::WholeLinesInView() const {
  // A line cut off at the bottom does not count. The result is at least 1, so that paging and
  // EnsureVisible still work in a very low viewport.
  return std::max(1, (viewport()->height() - 2 * kPadding) / FLayout.LineHeight());
}

void TTapeView::Relayout() {
  // The width must be set first, since the lines break at it.
  FLayout.SetWidth(viewport()->width() - 2 * kPadding);
  FLayout.Relayout(FText);
  UpdateScrollRange();
  ScrollToEnd();
  viewport()->update();
}

void TTapeView::UpdateScrollRange() {
  // The bar counts lines, so the top line always shows whole, as on a memo.
  QScrollBar* bar = verticalScrollBar();
  bar->setSingleStep(1);
  bar->setPageStep(WholeLinesInView());
  bar->setRange(0, std::max(0, static_cast<int>(FLayout.LineCount()) - WholeLinesInView()));
}

// A scroll repaints the whole viewport anyway; without one, only the changed lines and
// what lies below them are painted again.
void TTapeView::ShowEndFrom(qsizetype firstChanged) {
  const int scrolledBefore = verticalScrollBar()->value();
  UpdateScrollRange();
  ScrollToEnd();
  if (verticalScrollBar()->value() == scrolledBefore) {
    const int top = std::max(0, LineTop(firstChanged));
    // Reaches down to the bottom edge, so lines that a cut removed are wiped too.
    viewport()->update(0, top, viewport()->width(), viewport()->height() - top);
  }
}

void TTapeView::ScrollToEnd() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

// Widens from offset in both directions up to a blank or an end of the text. In "ABCDE FGHIJ"
// offset 8 selects 6..11, and offset 5, the blank itself, selects the group before it, 0..5.
void TTapeView::SelectGroupAt(qsizetype offset) {
  qsizetype start = offset;
  while (start > 0 && !IsBlank(FText[start - 1])) --start;
  qsizetype end = offset;
  while (end < FText.size() && !IsBlank(FText[end])) ++end;
  SetSelection(start, end);
}

void TTapeView::ShareSelection() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // This is the X11 style selection that the middle button pastes. An empty selection leaves its
  // content alone, and so does a platform without one.
  if (HasSelection() && clipboard->supportsSelection()) clipboard->setText(SelectedText(), QClipboard::Selection);
}

void TTapeView::NotifySelection() {
  emit SelectionChanged();
  QAccessibleTextSelectionEvent selected(this, static_cast<int>(SelectionStart()), static_cast<int>(SelectionEnd()));
  // The event carries the ends in order, so the cursor is given separately: after a drag to the
  // left it is at the start.
  selected.setCursorPosition(static_cast<int>(FCursor));
  QAccessible::updateAccessibility(&selected);
}

}  // namespace t406
