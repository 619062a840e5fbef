#include "TForm1.h"

#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QWindow>

#include "FormLayout.h"
#include "KeyPreview.h"
#include "KeySheets.h"
#include "KeyboardPanel.h"
#include "MessageBoxes.h"
#include "SignalPath.h"
#include "SocketLink.h"
#include "TCounterLabel.h"
#include "TRadioGroup.h"
#include "TapeView.h"

namespace t406 {

QSize ClientSizeFor(const QMargins& frame) {
  const QSize client(layout::kOuterSize.width() - frame.left() - frame.right(),
                     layout::kOuterSize.height() - frame.top() - frame.bottom());
  return client.expandedTo(layout::kLeastClientSize);
}

TForm1::TForm1(std::optional<VersionRecord> version, QWidget* parent) : QWidget(parent), Version(version) {
  CreateControls();
  FormCreate(this);
}

// The reel faces use the machine's reels and the key preview the caps, so they go
// before the members and children they use. A closing connection of the link must not
// raise an error box on a window that is going away.
TForm1::~TForm1() {
  delete FSignalPath;
  delete KeyPreview;
  disconnect(SocketLink, nullptr, this, nullptr);
  delete SocketLink;
  delete PageControl1;
}

void TForm1::FormCreate(QObject*) {
  Machine.ApplyStartSettings();
  Printer.SetFigureShift(false);
  UpdateModeIndex();
  UpdateKeyEnabling();
  ResetCounters();
  setWindowTitle(VersionCaption(Version));
  ChosenModes = ModeItems();
}

void TForm1::btnInit10AClick(QObject*) {
  History.Record(UndoKind::RotorPhase, Machine, Printer);
  for (int n = 1; n <= TCipherMachine::kReels; ++n) Machine.Reel(n).SetIndexActCipher(0);
  ResetCounters();
  // The tape goes to the undo history, which can put it back.
  History.KeepEmptiedTape(Printer.TakeTape());
  Memo1->Clear();
  FSignalPath->Show(std::nullopt);
}

void TForm1::rgDeCodeModeClick(QObject*) { UpdateKeyEnabling(); }

void TForm1::rgMode30_10Click(QObject*) {
  UpdateKeyEnabling();
  UpdateModeIndex();
}

void TForm1::rgSpecialModeClick(QObject*) { UpdateModeIndex(); }

void TForm1::Shape1MouseDown(QObject*, Qt::MouseButton) {
  History.Record(UndoKind::CounterReset, Machine, Printer);
  ResetCounters();
}

void TForm1::lblCountMouseDown(QObject*, Qt::MouseButton) {
  History.Record(UndoKind::CounterReset, Machine, Printer);
  ResetCounters();
}

void TForm1::lblCount5MouseDown(QObject*, Qt::MouseButton) {
  History.Record(UndoKind::CounterReset, Machine, Printer);
  ResetCounters();
}

void TForm1::BitBtn12Click(TMySpeedButton* sender) {
  // The key index is the low half of the Tag, read as a signed 16-bit number.
  Keystroke(static_cast<std::int16_t>(sender->GetTag() & 0xFFFF));
}

// The road is traced only while the signal path view is open to show it.
void TForm1::Keystroke(int keyIndex) {
  // The link may strike while a long text is being struck: its key follows the text.
  if (StrikingText) {
    DeferredStrikes.push_back(keyIndex);
    return;
  }
  History.Record(UndoKind::Keystroke, Machine, Printer);
  History.NoteStroke(keyIndex, Machine, Printer);
  const int deCodeMode = rgDeCodeMode->ItemIndex();
  const bool traced = FSignalPath->IsOpen();
  const StrokeRecord stroke = StrikeRecorded(
      Machine, keyIndex, deCodeMode, [&](std::int16_t value) { return Print(value, deCodeMode); }, traced);
  if (traced) FSignalPath->Show(stroke);
}

TMySpeedButton* TForm1::FindKeyCap(std::uint16_t key) const { return KeyboardPanel->FindKeyCap(key); }

void TForm1::FormKeyDown(QObject*, std::uint16_t& key, Qt::KeyboardModifiers) { KeyboardPanel->FormKeyDown(key); }

void TForm1::FormKeyUp(QObject*, std::uint16_t& key, Qt::KeyboardModifiers) { KeyboardPanel->FormKeyUp(key); }

void TForm1::UpdateKeyEnabling() {
  KeyboardPanel->UpdateKeyEnabling(rgDeCodeMode->ItemIndex(), rgMode30_10->ItemIndex());
}

void TForm1::ApplyKeyEnableRow(int row) { KeyboardPanel->ApplyKeyEnableRow(row); }

void TForm1::Button1Click(QObject*) { SocketLink->Button1Click(edDestAddr->text()); }

void TForm1::Button2Click(QObject*) { SocketLink->Button2Click(); }

void TForm1::Button4Click(QObject*) { SocketLink->Button4Click(); }

QString TForm1::GetVersionText() const { return t406::GetVersionText(Version); }

void TForm1::UpdateModeIndex() { Machine.UpdateModeIndex(rgMode30_10->ItemIndex(), rgSpecialMode->ItemIndex()); }

void TForm1::ResetCounters() {
  Printer.ResetCounters();
  ShowCounters();
}

void TForm1::ApplyKey(const TKeySettings& key) { KeySheets->ApplyKey(key); }

bool TForm1::ApplyKeyText(const QByteArray& utf8, const QString& source) {
  return KeySheets->ApplyKeyText(utf8, source);
}

void TForm1::ShowMessage(const QString& text) { ShowMessageBox(this, QMessageBox::NoIcon, text); }

void TForm1::ShowErrorBox(const QString& message) { ReportError(this, message); }

PrintOutcome TForm1::Print(std::int16_t value, int deCodeMode) {
  const PrintOutcome outcome =
      Printer.PrintResult(value, deCodeMode, rgPrintingMode->ItemIndex(), rgGroups5Mode->ItemIndex());
  Memo1->AppendBytes(outcome.Appended());
  ShowCounters();
  return outcome;
}

void TForm1::ShowCounters() {
  lblCount->ShowCount(QString::fromStdString(Printer.GroupCountText()));
  lblCount5->ShowCount(QString::fromStdString(Printer.LetterCountText()));
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Guarded([this] { FitOuterSize(); });
}

// A window manager tells its frame only after the window is mapped; the move that
// follows is the first moment the margins are known.
void TForm1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  Guarded([this] { FitOuterSize(); });
}

void TForm1::FitOuterSize() {
  if (OuterSizeFitted || windowHandle() == nullptr) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  OuterSizeFitted = true;
  resize(ClientSizeFor(frame));
}

}  // namespace t406
