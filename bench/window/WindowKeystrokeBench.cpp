// One GUI keystroke in the whole window: the cap's click, the keystroke cycle (code,
// print, step, the reels' faces), the append to the tape and the tape's repaint, with
// 1,000 and 200,000 characters already on the tape. The baseline runs the same window
// with a QPlainTextEdit in the tape's place, filled at once with setPlainText.
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <memory>

#include "CodePage.h"
#include "Fonts.h"
#include "KeyboardPanel.h"
#include "KeystrokeBench.h"
#include "TForm1.h"
#include "TForm1TestAccess.h"

namespace t406::bench {
namespace {

// Key H, enciphered: every stroke codes, prints and steps the reels.
constexpr int kStruckKey = 15;

class Form1Window {
 public:
  Form1Window() : form_(std::make_unique<TForm1>()), parts_(*form_) {
    parts_.rgDeCodeMode->Item(kEncipher)->click();
    ShowAndWait(*form_);
    cap_ = parts_.KeyboardPanel->CapByTag(kStruckKey);
  }
  const TForm1TestAccess& Parts() const { return parts_; }
  void StrikeCap() { cap_->click(); }

 private:
  std::unique_ptr<TForm1> form_;
  TForm1TestAccess parts_;
  TMySpeedButton* cap_ = nullptr;
};

/// The window as it is: the tape is Memo1.
class Form1WithTape {
 public:
  void Fill(const std::string& text) {
    window_.Parts().Memo1->Clear();
    window_.Parts().Memo1->AppendBytes(text);
    QCoreApplication::processEvents();
  }
  void Strike(char) {
    window_.StrikeCap();
    window_.Parts().Memo1->viewport()->repaint();
  }
  QWidget* PaintTarget() { return window_.Parts().Memo1->viewport(); }

 private:
  Form1Window window_;
};

/// The same window with Memo1 hidden and Qt's plain text widget in its place, fed what
/// the printer appends at each keystroke.
class Form1WithPlainText {
 public:
  Form1WithPlainText() {
    const TForm1TestAccess& form = window_.Parts();
    edit_ = new QPlainTextEdit(form.TabSheet3);
    edit_->setGeometry(form.Memo1->geometry());
    edit_->setReadOnly(true);
    edit_->setFont(FaceFontPixels(Face::Courier, 21, true));
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    form.Memo1->hide();
    edit_->show();
    QCoreApplication::processEvents();
  }
  void Fill(const std::string& text) {
    edit_->setPlainText(DecodeCp1250(text));
    edit_->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
  }
  void Strike(char) {
    const std::size_t before = window_.Parts().Printer.Tape().size();
    window_.StrikeCap();
    const std::string_view appended = std::string_view(window_.Parts().Printer.Tape()).substr(before);
    edit_->moveCursor(QTextCursor::End);
    edit_->insertPlainText(DecodeCp1250(appended));
    edit_->viewport()->repaint();
  }
  QWidget* PaintTarget() { return edit_->viewport(); }

 private:
  Form1Window window_;
  QPlainTextEdit* edit_ = nullptr;
};

}  // namespace

BENCHMARK_TEMPLATE(Keystroke, Form1WithTape)
    ->Name("Form1Keystroke/TTapeView")
    ->Arg(1000)
    ->Arg(200000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Keystroke, Form1WithPlainText)
    ->Name("Form1Keystroke/QPlainTextEdit")
    ->Arg(1000)
    ->Arg(200000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace t406::bench
