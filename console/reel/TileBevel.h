#pragma once

#include <QWidget>

#include "ReelFacePlaces.h"

namespace t406 {

/// The frame styles a reel can carry around its face.
enum TBevelKind { bkNone, bkTile };

/// A two-pixel tile frame (a lowered edge outside a raised one) laid over the whole of
/// its parent. It is drawn above the parent's children, so whatever reaches into the
/// frame is covered by it, and lets every mouse event through to what lies below. It
/// is masked to its ring, inside which it shows what lies beneath.
class TTileBevel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = reelface::kBevelWidth;

  explicit TTileBevel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace t406
