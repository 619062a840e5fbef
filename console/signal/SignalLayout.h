#pragma once

#include <QPointF>
#include <QRectF>

#include "SignalRoad.h"

namespace t406 {

/// Where the parts of the signal-path picture stand in an area of a given size: the two
/// large ends at the left, a header over the columns, 30 rows of contacts, a lane for the
/// loop-back wires, a footer for the stepping and, for a key with no contact, a band for
/// the note that says so. All in logical pixels.
class TSignalLayout {
 public:
  explicit TSignalLayout(const QRectF& area, bool loopLane, bool noteBand = false);

  QRectF Area() const { return FArea; }
  /// The struck cap's box (top left) and the printed character's (bottom left).
  QRectF CapBox() const { return FCapBox; }
  QRectF PrintedBox() const { return FPrintedBox; }
  /// A column's body: its 30 rows of contacts.
  QRectF Body(int column) const;
  /// A column's header, over its body, and its footer, under the loop lane.
  QRectF Header(int column) const;
  QRectF Footer(int column) const;
  /// The cell of a row in a column's body.
  QRectF Cell(int column, int row) const;
  /// The middle of a row.
  qreal RowY(int row) const { return FRowsTop + (row + 0.5) * FRowHeight; }
  qreal RowHeight() const { return FRowHeight; }
  qreal ColumnWidth() const { return FColumnWidth; }
  /// The top of the lane below the rows that the loop-back wires run along, and its height.
  qreal LaneTop() const { return FRowsTop + kContacts * FRowHeight; }
  qreal LaneHeight() const { return FLaneHeight; }
  /// The point where a road meets a column on its left or right edge, or its middle.
  QPointF LeftEdge(int column, int row) const { return {Body(column).left(), RowY(row)}; }
  QPointF RightEdge(int column, int row) const { return {Body(column).right(), RowY(row)}; }
  QPointF Middle(int column, int row) const { return {Body(column).center().x(), RowY(row)}; }
  /// The band under the footers, across the columns, where a note stands clear of the
  /// reels, their headers and their stepping; empty without one.
  QRectF NoteBox() const { return FNoteBox; }

 private:
  QRectF FArea;
  QRectF FCapBox;
  QRectF FPrintedBox;
  qreal FColumnsLeft = 0;
  qreal FColumnWidth = 0;
  qreal FBodyWidth = 0;
  qreal FHeaderTop = 0;
  qreal FRowsTop = 0;
  qreal FRowHeight = 0;
  qreal FLaneHeight = 0;
  qreal FFooterHeight = 0;
  QRectF FNoteBox;
};

}  // namespace t406
