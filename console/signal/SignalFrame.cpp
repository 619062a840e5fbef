#include "SignalFrame.h"

#include <QPainter>

namespace t406 {
namespace {

// A coded keystroke with contacts is a road over the machine; plain text, no contact and
// no keystroke are pictures of their own.
bool OverTheMachine(const SignalRoad* road) { return road != nullptr && !road->plain && !road->noContact; }

}  // namespace

void TSignalFrame::Paint(QPainter& painter, QSize size, qreal ratio, const SignalRoad* road, bool changed,
                         const QRect& part) {
  Keep(size, ratio, road, changed);
  const QRectF area(QPointF(0, 0), size);
  if (part.isNull()) {
    painter.drawImage(QPointF(0, 0), FKept);
  } else {
    painter.drawImage(part, FKept, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
  }
  if (!FMachineOnly) return;
  if (part.isNull()) return PaintSignalRoad(painter, area, *road, FCache);
  painter.save();
  painter.setClipRect(part);
  PaintSignalRoad(painter, area, *road, FCache, painter.deviceTransform().mapRect(QRectF(part)).toAlignedRect());
  painter.restore();
}

// The machine is painted again only where reels stand otherwise than in the one kept.
void TSignalFrame::Keep(QSize size, qreal ratio, const SignalRoad* road, bool changed) {
  const bool sameDevice = !FKept.isNull() && FKept.size() == size * ratio && FKept.devicePixelRatio() == ratio;
  if (sameDevice && !changed) return;
  const SignalRoad* shown = FShown ? &*FShown : nullptr;
  if (!sameDevice || !FMachineOnly || !OverTheMachine(road) || HasLoopBacks(*road) != HasLoopBacks(*shown)) {
    KeepWhole(size, ratio, road);
  } else {
    unsigned turned = 0;
    unsigned other = 0;
    for (int n = 1; n <= kReelCount; ++n) {
      const RoadReel& before = shown->reels[n - 1];
      const RoadReel& after = road->reels[n - 1];
      if (before.type != after.type || before.side != after.side) {
        other |= 1U << (n - 1);
      } else if (before.position != after.position) {
        turned |= 1U << (n - 1);
      }
    }
    if (turned != 0 || other != 0) {
      QPainter painter(&FKept);
      PaintSignalReels(painter, QRectF(QPointF(0, 0), size), *road, FCache, turned, other);
    }
  }
  FShown = road != nullptr ? std::optional<SignalRoad>(*road) : std::nullopt;
}

void TSignalFrame::KeepWhole(QSize size, qreal ratio, const SignalRoad* road) {
  FKept = QImage(size * ratio, kSignalPictureFormat);
  FKept.setDevicePixelRatio(ratio);
  // At a ratio such as 1.25 the last row and column of device pixels lie partly outside
  // the picture: they show its paper, not whatever the memory held.
  FKept.fill(SignalPaper());
  FMachineOnly = OverTheMachine(road);
  QPainter painter(&FKept);
  const QRectF area(QPointF(0, 0), size);
  if (FMachineOnly) {
    PaintSignalMachine(painter, area, *road, FCache);
  } else {
    PaintSignalPicture(painter, area, road, &FCache);
  }
}

}  // namespace t406
