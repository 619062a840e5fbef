/*
 * Paints list items as reel letters: paint picks colours from the item's state and palette, and
 * the static DrawLetter does the drawing, so it needs no delegate instance.
 */
#include "CBoxReelNameDrawItem.h"

#include <QPainter>

#include "CodePage.h"
#include "ReelLook.h"

namespace t406 {

void CBoxReelNameDrawItem::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QPalette& palette = option.palette;
  // The row number itself is the letter index; the model's own text is not read.
  DrawLetter(*painter, option.rect, index.row(), selected ? palette.highlight() : palette.base(),
             palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
}

QSize CBoxReelNameDrawItem::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return {option.rect.width(), kItemHeight};
}

void CBoxReelNameDrawItem::DrawLetter(QPainter& painter, const QRect& rect, int letter,
                                      const QBrush& background, const QColor& ink) {
  // Font, pen and clip set below must not leak into the next item drawn with the same painter.
  painter.save();
  painter.fillRect(rect, background);
  // An index outside 0..29, such as row -1 of an invalid index, leaves just the background.
  if (letter >= 0 && letter < 30) {
    const QFont font = ReelFont();
    painter.setFont(font);
    painter.setPen(ink);
    // As in the letter windows: low enough that Й shows its breve, clipped by the item.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect.translated(0, ReelLetterDrop(font)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, CipherLetter(letter));
  }
  painter.restore();
}

}  // namespace t406
