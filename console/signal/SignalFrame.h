#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>

#include "SignalPicture.h"
#include "SignalRoad.h"

class QPainter;

namespace t406 {

/// The picture a view keeps from keystroke to keystroke. Of a coded keystroke with
/// contacts it keeps the machine alone, with its reels as they stood, and paints it again
/// at the next keystroke only where reels turned; the road is drawn over it at each paint.
/// Any other picture (plain text, no contact, none) it keeps whole. So a keystroke costs a
/// copy of the machine and the drawing of one road.
class TSignalFrame {
 public:
  explicit TSignalFrame(TPictureCache& cache) : FCache(cache) {}

  /// Paints the picture of a road (or of none) filling `size`, on a painter of a window or
  /// an image of that size at `ratio`: within `part` (logical pixels) only, the whole
  /// picture when `part` is null. `changed` says whether the road may differ from the one
  /// of the last call.
  void Paint(QPainter& painter, QSize size, qreal ratio, const SignalRoad* road, bool changed, const QRect& part = QRect());

 private:
  void Keep(QSize size, qreal ratio, const SignalRoad* road, bool changed);
  void KeepWhole(QSize size, qreal ratio, const SignalRoad* road);

  TPictureCache& FCache;
  QImage FKept;
  bool FMachineOnly = false;  ///< the kept picture is the machine, to be drawn over
  std::optional<SignalRoad> FShown;  ///< the road the kept picture was made for
};

}  // namespace t406
