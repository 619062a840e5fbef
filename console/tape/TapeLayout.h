#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>
#include <vector>

namespace t406 {

/// The tape's lines: where each line of the printed text begins at a given width. A line
/// breaks after the last blank that still fits; a run of characters without blanks longer
/// than a line breaks at the edge. Blanks at a line's end hang past the edge. The tape only
/// grows, so lines are kept as the characters arrive: appending costs only the new
/// characters, and only a change of width or font lays out the whole tape again. A cut
/// of the end (undo) lays out again only the lines next to the cut.
class TTapeLayout {
 public:
  TTapeLayout();

  /// Measures characters in this font from now on; call Relayout afterwards.
  void SetFont(const QFont& font);
  /// Sets the width a line may fill; call Relayout afterwards.
  void SetWidth(qreal width);
  qreal Width() const { return FWidth; }

  /// Forgets every line (the tape was cleared).
  void Clear();
  /// Lays out the whole text again.
  void Relayout(QStringView text);
  /// Lays out text[from, end), which was just appended to text laid out up to from.
  void Extend(QStringView text, qsizetype from);
  /// The tape was cut back to text (a prefix of the text laid out before). Only the line
  /// of the last kept character and the line before it can change (a cut can pull a
  /// wrapped group back up), so only those are laid out again.
  void CutTo(QStringView text);

  /// Number of lines; an empty tape has none.
  qsizetype LineCount() const { return static_cast<qsizetype>(FStarts.size()); }
  /// Offset of the first character of a line.
  qsizetype LineStart(qsizetype line) const;
  /// Offset just past the last character of a line (its hanging blanks included).
  qsizetype LineEnd(qsizetype line) const;
  /// The line that holds the character at offset; the last line for the end offset.
  qsizetype LineOf(qsizetype offset) const;

  /// Width of text[from, to) on one line.
  qreal Span(QStringView text, qsizetype from, qsizetype to) const;
  /// The offset on a line nearest to x (measured from the line's left edge).
  qsizetype OffsetAtX(QStringView text, qsizetype line, qreal x) const;

  /// Height of one line and the distance from a line's top to its baseline, in pixels.
  int LineHeight() const;
  int Ascent() const;

 private:
  qreal Advance(QChar c) const;
  void Place(QChar c, qsizetype index);
  void StartLine(qsizetype index, qreal width);

  QFontMetricsF FMetrics;
  mutable QHash<char16_t, qreal> FAdvances;
  qreal FWidth = 0;
  std::vector<qsizetype> FStarts;
  qsizetype FLength = 0;

  // The last line, which alone can still change.
  qreal FLineWidth = 0;
  qsizetype FBreakAt = -1;  ///< first offset after the line's last blank, or -1
  qreal FWidthFromBreak = 0;
  bool FLineClosed = false;  ///< a line feed ended it
};

}  // namespace t406
