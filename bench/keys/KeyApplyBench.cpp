// Applying a key to the window: every reel through its writers (the faces follow), the
// positions and the shift colours; then the same with the key read from its text (the
// check group is 30 strokes on a machine of its own); then with the ten reels painted.
// One GUI keystroke of the same window is the baseline. The goal: a key applies in
// well under a millisecond.
#include <QCoreApplication>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <memory>

#include "CipherReelView.h"
#include "KeyGenerator.h"
#include "KeyString.h"
#include "KeyboardPanel.h"
#include "TForm1.h"
#include "TForm1TestAccess.h"

namespace t406::bench {
namespace {

// Key H, enciphered: every stroke codes, prints and steps the reels.
constexpr int kStruckKey = 15;

/// A shown window and two keys that differ in every reel, applied in turn.
class KeyedWindow {
 public:
  KeyedWindow() : form_(std::make_unique<TForm1>()), parts_(*form_) {
    parts_.rgDeCodeMode->Item(kEncipher)->click();
    form_->show();
    QCoreApplication::processEvents();
    KeySource source(1);
    for (int i = 0; i < 2; ++i) {
      keys_[i] = RandomKey(source);
      texts_[i] = QByteArray::fromStdString(KeyString(keys_[i]));
    }
  }
  void Apply() { form_->ApplyKey(keys_[next_ ^= 1]); }
  void ApplyText() { form_->ApplyKeyText(texts_[next_ ^= 1], QStringLiteral("bench")); }
  void PaintReels() {
    for (TCipherReelView* view : parts_.CipherReelViews) view->repaint();
  }
  void Strike() { parts_.KeyboardPanel->CapByTag(kStruckKey)->click(); }

 private:
  std::unique_ptr<TForm1> form_;
  TForm1TestAccess parts_;
  std::array<TKeySettings, 2> keys_{};
  std::array<QByteArray, 2> texts_{};
  int next_ = 0;
};

KeyedWindow& Window() {
  static KeyedWindow window;
  return window;
}

void Keystroke(benchmark::State& state) {
  for (auto _ : state) Window().Strike();
}

void ApplyKey(benchmark::State& state) {
  for (auto _ : state) Window().Apply();
}

void ApplyKeyText(benchmark::State& state) {
  for (auto _ : state) Window().ApplyText();
}

void ApplyKeyAndPaintReels(benchmark::State& state) {
  for (auto _ : state) {
    Window().Apply();
    Window().PaintReels();
  }
}

BENCHMARK(Keystroke)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ApplyKey)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ApplyKeyText)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ApplyKeyAndPaintReels)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace t406::bench
