#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "Fonts.h"
#include "KeystrokeBench.h"
#include "TapeView.h"

namespace t406::bench {
namespace {

constexpr int kTapeWidth = 737;
constexpr int kTapeHeight = 177;

/// The machine's tape widget, as the window shows it.
class OurTape {
 public:
  OurTape() {
    view_.resize(kTapeWidth, kTapeHeight);
    ShowAndWait(view_);
  }
  void Fill(const std::string& text) {
    view_.Clear();
    view_.AppendBytes(text);
    QCoreApplication::processEvents();
  }
  void Strike(char ch) {
    view_.AppendBytes(std::string_view(&ch, 1));
    view_.viewport()->repaint();
  }
  QWidget* PaintTarget() { return view_.viewport(); }

 private:
  TTapeView view_;
};

/// Qt's plain text widget in the same place, face and width: the tape as one wrapped
/// paragraph, filled at once (filling it a character at a time is itself quadratic).
class PlainTextTape {
 public:
  PlainTextTape() {
    edit_.setReadOnly(true);
    edit_.setFont(FaceFontPixels(Face::Courier, 21, true));
    edit_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit_.resize(kTapeWidth, kTapeHeight);
    ShowAndWait(edit_);
  }
  void Fill(const std::string& text) {
    edit_.setPlainText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    edit_.moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
  }
  void Strike(char ch) {
    edit_.moveCursor(QTextCursor::End);
    edit_.insertPlainText(QString(QLatin1Char(ch)));
    edit_.viewport()->repaint();
  }
  QWidget* PaintTarget() { return edit_.viewport(); }

 private:
  QPlainTextEdit edit_;
};

}  // namespace

BENCHMARK_TEMPLATE(Keystroke, OurTape)->Name("TapeKeystroke/TTapeView")->Arg(1000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Keystroke, PlainTextTape)
    ->Name("TapeKeystroke/QPlainTextEdit")
    ->Arg(1000)
    ->Arg(200000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace t406::bench
