#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>

namespace t406::bench {

/// The character a tape of groups of five holds at position p: letters, a blank after five.
inline char TapeCharAt(std::size_t p) { return p % 6 == 5 ? ' ' : static_cast<char>('A' + (p / 6 + p) % 26); }

/// The first n characters of such a tape.
inline std::string TapeOf(std::size_t n) {
  std::string tape(n, ' ');
  for (std::size_t p = 0; p < n; ++p) tape[p] = TapeCharAt(p);
  return tape;
}

/// Counts the paints a widget receives, so a figure shows that each keystroke painted.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  long Count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count_;
    return QObject::eventFilter(watched, event);
  }

 private:
  long count_ = 0;
};

/// Shows a top-level widget, waits until the platform has exposed it and lets it paint.
inline void ShowAndWait(QWidget& widget) {
  widget.show();
  // A window the platform never exposes is measured as it is.
  static_cast<void>(QTest::qWaitForWindowExposed(&widget));
  QCoreApplication::processEvents();
}

/// One keystroke's work on a tape that already holds state.range(0) characters. A Driver
/// has Fill(text) (set the tape, untimed), Strike(ch) (one keystroke: append and repaint)
/// and PaintTarget() (the widget whose paints are counted). The tape may grow by a tenth
/// before it is filled again, outside the timing, so the size stays near the stated one.
template <class Driver>
void Keystroke(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  Driver driver;
  driver.Fill(TapeOf(size));
  PaintCounter paints(driver.PaintTarget());
  const std::size_t allowance = std::max<std::size_t>(100, size / 10);
  std::size_t added = 0;
  for (auto _ : state) {
    if (added == allowance) {
      state.PauseTiming();
      driver.Fill(TapeOf(size));
      added = 0;
      state.ResumeTiming();
    }
    driver.Strike(TapeCharAt(size + added));
    ++added;
  }
  state.counters["paints_per_key"] =
      benchmark::Counter(static_cast<double>(paints.Count()), benchmark::Counter::kAvgIterations);
}

}  // namespace t406::bench
