// Typing a long text in the window costs at most twice what t406-cli takes for the same
// keys, and the window grows by no more than the tape's own text; undo costs the same on
// a tape of 1,000 and of 200,000 characters, as the append does.
#include <malloc.h>
#include <unistd.h>

#include <QRadioButton>
#include <fstream>
#include <memory>
#include <string>

#include "KeyboardPanel.h"
#include "KeystrokeBench.h"
#include "TForm1.h"
#include "TForm1TestAccess.h"
#include "TRadioGroup.h"
#include "TapeView.h"
#include "ToolRun.h"

namespace t406::bench {
namespace {

/// The resident memory of this process, in bytes, after the allocator has handed back
/// what it no longer uses.
double ResidentBytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// The window, shown and enciphering, with nothing to undo.
class Window {
 public:
  Window() : form_(std::make_unique<TForm1>()), parts_(*form_) {
    parts_.rgDeCodeMode->Item(kEncipher)->click();
    ShowAndWait(*form_);
  }
  TForm1& Form() { return *form_; }
  TForm1TestAccess& Parts() { return parts_; }
  /// An empty tape, the reels at А, nothing to undo.
  void Reset() {
    parts_.btnInit10A->click();
    form_->ForgetUndoHistory();
    QCoreApplication::processEvents();
  }

 private:
  std::unique_ptr<TForm1> form_;
  TForm1TestAccess parts_;
};

void BM_TypeTool(benchmark::State& state) {
  const std::string keys = RandomLiveKeys(static_cast<std::size_t>(state.range(0)));
  const KeyFile file(keys);
  for (auto _ : state) {
    if (!RunTool(file.Path())) {
      state.SkipWithError("t406-cli failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TypeWindow(benchmark::State& state) {
  const std::string keys = RandomLiveKeys(static_cast<std::size_t>(state.range(0)));
  Window window;
  // What typing leaves in the window once, from an empty tape.
  window.Reset();
  const double before = ResidentBytes();
  window.Form().TypeText(keys);
  QCoreApplication::processEvents();
  const double growth = ResidentBytes() - before;
  const double tape = static_cast<double>(window.Parts().Printer.Tape().size());
  for (auto _ : state) {
    state.PauseTiming();
    window.Reset();
    state.ResumeTiming();
    window.Form().TypeText(keys);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["tape_chars"] = tape;
  // The tape's own text: its code-page bytes in the printer and its characters on screen.
  state.counters["growth_over_tape_text"] = growth / (tape * (1 + sizeof(QChar)));
}

/// One undo of a keystroke on a tape that already holds state.range(0) characters, with
/// the tape's repaint; the keystroke before it is not timed. The tape is typed in "Plain
/// text", so that every size strikes and undoes at the same reel positions: how many
/// reels a stroke moves, and so redraw, is the same.
void BM_UndoKeystroke(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  Window window;
  window.Parts().rgDeCodeMode->Item(kPlainText)->click();
  window.Form().TypeText(TapeOf(size));
  window.Parts().rgDeCodeMode->Item(kEncipher)->click();
  QCoreApplication::processEvents();
  TMySpeedButton* cap = window.Parts().KeyboardPanel->CapByTag(15);
  QWidget* tape = window.Parts().Memo1->viewport();
  for (auto _ : state) {
    state.PauseTiming();
    cap->click();
    tape->repaint();
    // The event loop runs between two acts of the operator.
    QCoreApplication::processEvents();
    state.ResumeTiming();
    window.Form().Undo();
    tape->repaint();
  }
  state.counters["tape_chars"] = static_cast<double>(window.Parts().Printer.Tape().size());
}

}  // namespace

BENCHMARK(BM_TypeTool)->Name("Type/t406-cli")->Arg(1 << 20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_TypeWindow)->Name("Type/window")->Arg(1 << 20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_UndoKeystroke)->Name("UndoKeystroke")->Arg(1000)->Arg(200000)->Unit(benchmark::kMicrosecond);

}  // namespace t406::bench
