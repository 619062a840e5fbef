// One GUI keystroke in the whole window with the "Signal Path" view closed and open, in
// the same run: open, the stroke is also traced and the view paints its road. The goal is
// at most 0.5 ms more per keystroke with the view open; closed, the keystroke is the
// window's own (the closed family is what the window benchmark measures). Each family runs
// five times, each time on a new window, and reports its median, so that the ratio of one
// run stands against the noise of a shared machine.
#include <QRadioButton>
#include <memory>

#include "KeyboardPanel.h"
#include "KeystrokeBench.h"
#include "SignalPath.h"
#include "SignalPathView.h"
#include "TForm1.h"
#include "TForm1TestAccess.h"

namespace t406::bench {
namespace {

// Key H, enciphered: every stroke codes, prints and steps the reels.
constexpr int kStruckKey = 15;

template <bool Open>
class Form1WithSignalPath {
 public:
  Form1WithSignalPath() : form_(std::make_unique<TForm1>()), parts_(*form_) {
    parts_.rgDeCodeMode->Item(kEncipher)->click();
    ShowAndWait(*form_);
    cap_ = parts_.KeyboardPanel->CapByTag(kStruckKey);
    if (Open) {
      form_->SignalPath().Toggle();
      ShowAndWait(*form_->SignalPath().View());
    }
  }
  void Fill(const std::string& text) {
    parts_.Memo1->Clear();
    parts_.Memo1->AppendBytes(text);
    QCoreApplication::processEvents();
  }
  // The view paints what the event loop would paint after the stroke: its pending update.
  void Strike(char) {
    cap_->click();
    parts_.Memo1->viewport()->repaint();
    if (Open) QCoreApplication::sendPostedEvents(form_->SignalPath().View(), QEvent::UpdateRequest);
  }
  QWidget* PaintTarget() { return Open ? static_cast<QWidget*>(form_->SignalPath().View()) : parts_.Memo1->viewport(); }

 private:
  std::unique_ptr<TForm1> form_;
  TForm1TestAccess parts_;
  TMySpeedButton* cap_ = nullptr;
};

}  // namespace

BENCHMARK_TEMPLATE(Keystroke, Form1WithSignalPath<false>)
    ->Name("SignalPathKeystroke/closed")
    ->Arg(1000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Keystroke, Form1WithSignalPath<true>)
    ->Name("SignalPathKeystroke/open")
    ->Arg(1000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace t406::bench
