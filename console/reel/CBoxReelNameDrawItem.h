#pragma once

#include <QStyledItemDelegate>

namespace t406 {

/// Draws the items of a reel's lettered settings boxes: item i is letter i of the
/// reel alphabet, standing at the item's top-left corner, in the reel face, on the
/// background the item's state calls for.
class CBoxReelNameDrawItem : public QStyledItemDelegate {
  Q_OBJECT

 public:
  static constexpr int kItemHeight = 26;

  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  /// Fills the rectangle and draws reel letter `letter` (0..29) at its top-left corner.
  static void DrawLetter(QPainter& painter, const QRect& rect, int letter, const QBrush& background,
                         const QColor& ink);
};

}  // namespace t406
