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

TTapeLayout::TTapeLayout() : metrics_(QFont()) {}

void TTapeLayout::SetFont(const QFont& font) {
  metrics_ = QFontMetricsF(font);
  advances_.clear();
}

void TTapeLayout::SetWidth(qreal width) { width_ = width; }

void TTapeLayout::Clear() {
  starts_.clear();
  length_ = 0;
  lineWidth_ = 0;
  breakAt_ = -1;
  widthFromBreak_ = 0;
  lineClosed_ = false;
}

void TTapeLayout::Relayout(QStringView text) {
  Clear();
  Extend(text, 0);
}

void TTapeLayout::Extend(QStringView text, qsizetype from) {
  for (qsizetype i = from; i < text.size(); ++i) Place(text[i], i);
  length_ = text.size();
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
  starts_.resize(static_cast<std::size_t>(from));
  StartLine(start, 0);
  Extend(text, start);
}

void TTapeLayout::Place(QChar c, qsizetype index) {
  if (starts_.empty() || lineClosed_) StartLine(index, 0);
  if (c == u'\n') {
    lineClosed_ = true;
    return;
  }
  const qreal advance = Advance(c);
  if (IsBlank(c)) {
    lineWidth_ += advance;
    breakAt_ = index + 1;
    widthFromBreak_ = 0;
    return;
  }
  const bool overflows = lineWidth_ + advance > width_ + kFitTolerance;
  if (overflows && index > starts_.back()) {
    if (breakAt_ >= 0) StartLine(breakAt_, widthFromBreak_);
    // The run after the blank may itself fill a whole line: then it breaks at the edge.
    if (lineWidth_ + advance > width_ + kFitTolerance && index > starts_.back()) StartLine(index, 0);
  }
  lineWidth_ += advance;
  widthFromBreak_ += advance;
}

void TTapeLayout::StartLine(qsizetype index, qreal width) {
  starts_.push_back(index);
  lineWidth_ = width;
  breakAt_ = -1;
  widthFromBreak_ = 0;
  lineClosed_ = false;
}

qsizetype TTapeLayout::LineStart(qsizetype line) const { return starts_.at(static_cast<std::size_t>(line)); }

qsizetype TTapeLayout::LineEnd(qsizetype line) const {
  return line + 1 < LineCount() ? LineStart(line + 1) : length_;
}

qsizetype TTapeLayout::LineOf(qsizetype offset) const {
  if (starts_.empty()) return 0;
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
  return std::max<qsizetype>(0, (after - starts_.begin()) - 1);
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

int TTapeLayout::LineHeight() const { return qCeil(metrics_.height()); }

int TTapeLayout::Ascent() const { return qCeil(metrics_.ascent()); }

qreal TTapeLayout::Advance(QChar c) const {
  const auto found = advances_.constFind(c.unicode());
  if (found != advances_.constEnd()) return *found;
  const qreal advance = metrics_.horizontalAdvance(c);
  advances_.insert(c.unicode(), advance);
  return advance;
}

}  // namespace t406
