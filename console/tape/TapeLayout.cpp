#include "TapeLayout.h"

#include <QtMath>
#include <algorithm>

namespace t406 {
namespace {

// Sums of advances differ from the exact width in the last bits; a line that fits
// exactly must not break.
constexpr qreal kFitTolerance = 0.01;

bool IsBlank(QChar c) { return c == u' '; }

}  // namespace

TTapeLayout::TTapeLayout() : FMetrics(QFont()) {}

void TTapeLayout::SetFont(const QFont& font) {
  FMetrics = QFontMetricsF(font);
  FAdvances.clear();
}

void TTapeLayout::SetWidth(qreal width) { FWidth = width; }

void TTapeLayout::Clear() {
  FStarts.clear();
  FLength = 0;
  FLineWidth = 0;
  FBreakAt = -1;
  FWidthFromBreak = 0;
  FLineClosed = false;
}

void TTapeLayout::Relayout(QStringView text) {
  Clear();
  Extend(text, 0);
}

void TTapeLayout::Extend(QStringView text, qsizetype from) {
  for (qsizetype i = from; i < text.size(); ++i) Place(text[i], i);
  FLength = text.size();
}

// The lines before the line of the last kept character were each ended by a character
// on that line or earlier, which the cut keeps; the line before it may have been ended by
// the first character after the cut (a group that wrapped, or a run too long for a line),
// so it is laid out again from its start.
void TTapeLayout::CutTo(QStringView text) {
  if (text.isEmpty()) return Clear();
  const qsizetype lastKept = LineOf(text.size() - 1);
  const qsizetype from = std::max<qsizetype>(0, lastKept - 1);
  const qsizetype start = LineStart(from);
  FStarts.resize(static_cast<std::size_t>(from));
  StartLine(start, 0);
  Extend(text, start);
}

void TTapeLayout::Place(QChar c, qsizetype index) {
  if (FStarts.empty() || FLineClosed) StartLine(index, 0);
  if (c == u'\n') {
    FLineClosed = true;
    return;
  }
  const qreal advance = Advance(c);
  if (IsBlank(c)) {
    FLineWidth += advance;
    FBreakAt = index + 1;
    FWidthFromBreak = 0;
    return;
  }
  const bool overflows = FLineWidth + advance > FWidth + kFitTolerance;
  if (overflows && index > FStarts.back()) {
    if (FBreakAt >= 0) StartLine(FBreakAt, FWidthFromBreak);
    // The run after the blank may itself fill a whole line: then it breaks at the edge.
    if (FLineWidth + advance > FWidth + kFitTolerance && index > FStarts.back()) StartLine(index, 0);
  }
  FLineWidth += advance;
  FWidthFromBreak += advance;
}

void TTapeLayout::StartLine(qsizetype index, qreal width) {
  FStarts.push_back(index);
  FLineWidth = width;
  FBreakAt = -1;
  FWidthFromBreak = 0;
  FLineClosed = false;
}

qsizetype TTapeLayout::LineStart(qsizetype line) const { return FStarts.at(static_cast<std::size_t>(line)); }

qsizetype TTapeLayout::LineEnd(qsizetype line) const {
  return line + 1 < LineCount() ? LineStart(line + 1) : FLength;
}

qsizetype TTapeLayout::LineOf(qsizetype offset) const {
  if (FStarts.empty()) return 0;
  const auto after = std::upper_bound(FStarts.begin(), FStarts.end(), offset);
  return std::max<qsizetype>(0, (after - FStarts.begin()) - 1);
}

qreal TTapeLayout::Span(QStringView text, qsizetype from, qsizetype to) const {
  qreal width = 0;
  for (qsizetype i = from; i < to; ++i) width += Advance(text[i]);
  return width;
}

qsizetype TTapeLayout::OffsetAtX(QStringView text, qsizetype line, qreal x) const {
  const qsizetype start = LineStart(line);
  qsizetype end = LineEnd(line);
  // A line feed belongs to its line but no caret stands after it.
  if (end > start && text[end - 1] == u'\n') --end;
  qreal left = 0;
  for (qsizetype i = start; i < end; ++i) {
    const qreal advance = Advance(text[i]);
    if (x < left + advance / 2) return i;
    left += advance;
  }
  return end;
}

int TTapeLayout::LineHeight() const { return qCeil(FMetrics.height()); }

int TTapeLayout::Ascent() const { return qCeil(FMetrics.ascent()); }

qreal TTapeLayout::Advance(QChar c) const {
  const auto found = FAdvances.constFind(c.unicode());
  if (found != FAdvances.constEnd()) return *found;
  const qreal advance = FMetrics.horizontalAdvance(c);
  FAdvances.insert(c.unicode(), advance);
  return advance;
}

}  // namespace t406
