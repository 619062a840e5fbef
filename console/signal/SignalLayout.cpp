/*
 * Works out in the constructor where each part of the picture stands, and answers later calls from
 * those measures. From top to bottom come margin, header, rows, loop lane, footer, note band and
 * margin; the rows share the height the others leave. Columns and rows count from 0.
 */
#include "SignalLayout.h"

#include <algorithm>

namespace t406 {

// The measures build on each other: LaneTop() reads FRowsTop and FRowHeight, so the boxes must
// come after both. In an area 600 high without lane or note, the margins take 14.4, the header 60
// and the footer 48, which leaves 477.6, or 15.92 for each of 30 rows.
TSignalLayout::TSignalLayout(const QRectF& area, bool loopLane, bool noteBand) : FArea(area) {
  const qreal margin = std::clamp(area.height() * 0.012, 3.0, 12.0);
  const qreal endWidth = std::clamp(area.width() * 0.09, 48.0, 120.0);
  const qreal headerHeight = std::clamp(area.height() * 0.1, 33.0, 72.0);
  FFooterHeight = std::clamp(area.height() * 0.08, 26.0, 64.0);
  FLaneHeight = loopLane ? std::clamp(area.height() * 0.05, 12.0, 36.0) : 0.0;
  FHeaderTop = area.top() + margin;
  FRowsTop = FHeaderTop + headerHeight;
  const qreal noteHeight = noteBand ? std::clamp(area.height() * 0.07, 20.0, 48.0) : 0.0;
  const qreal rowsHeight = area.bottom() - margin - noteHeight - FFooterHeight - FLaneHeight - FRowsTop;
  FRowHeight = std::max(1.0, rowsHeight / kContacts);
  FColumnsLeft = area.left() + margin + endWidth + margin;
  // A little room right of the reflector plate for its wires.
  FColumnWidth = std::max(8.0, (area.right() - margin - FColumnsLeft) / (kRoadColumns + 0.4));
  FBodyWidth = FColumnWidth * 0.6;
  const qreal boxHeight = std::min(endWidth * 1.1, (area.height() - 3 * margin) / 2);
  FCapBox = QRectF(area.left() + margin, FRowsTop, endWidth, boxHeight);
  FPrintedBox = QRectF(area.left() + margin, LaneTop() - boxHeight, endWidth, boxHeight);
  if (noteBand) {
    FNoteBox = QRectF(FColumnsLeft, LaneTop() + FLaneHeight + FFooterHeight, area.right() - margin - FColumnsLeft,
                      noteHeight);
  }
}

// Centred in its column: the body takes 0.6 of the width, which leaves 0.2 on either side for the
// roads between columns.
QRectF TSignalLayout::Body(int column) const {
  const qreal left = FColumnsLeft + column * FColumnWidth + (FColumnWidth - FBodyWidth) / 2;
  return {left, FRowsTop, FBodyWidth, kContacts * FRowHeight};
}

QRectF TSignalLayout::Header(int column) const {
  const qreal left = FColumnsLeft + column * FColumnWidth;
  return {left, FHeaderTop, FColumnWidth, FRowsTop - FHeaderTop};
}

QRectF TSignalLayout::Footer(int column) const {
  const qreal left = FColumnsLeft + column * FColumnWidth;
  return {left, LaneTop() + FLaneHeight, FColumnWidth, FFooterHeight};
}

QRectF TSignalLayout::Cell(int column, int row) const {
  const QRectF body = Body(column);
  return {body.left(), FRowsTop + row * FRowHeight, body.width(), FRowHeight};
}

}  // namespace t406
