#pragma once

#include <QFontMetricsF>
#include <QStringList>
#include <QTest>
#include <memory>

#include "TapeView.h"

namespace t406::test {

/// Width of one character cell of the tape's monospaced face.
inline qreal CellWidth(const TTapeView& view) { return QFontMetricsF(view.font()).horizontalAdvance(u'M'); }

/// Resizes the tape so that a line holds exactly `columns` characters (half a cell spare).
inline void SetColumns(TTapeView& view, int columns) {
  const int chrome = view.width() - static_cast<int>(view.Layout().Width());
  view.resize(chrome + static_cast<int>(columns * CellWidth(view) + CellWidth(view) / 2), view.height());
}

/// The laid-out lines joined by "|".
inline QString Lines(const TTapeView& view) {
  QStringList lines;
  for (qsizetype i = 0; i < view.LineCount(); ++i) lines << view.LineText(i);
  return lines.join(u'|');
}

/// A tape of the window's size, shown on screen.
class TapeFixture {
 public:
  TTapeView& View() { return *view_; }

  bool Open() {
    view_ = std::make_unique<TTapeView>();
    view_->resize(737, 177);
    view_->show();
    return QTest::qWaitForWindowExposed(view_.get());
  }
  void Close() { view_.reset(); }

 private:
  std::unique_ptr<TTapeView> view_;
};

}  // namespace t406::test
