#include "TForm1.h"

#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QWindow>

#include "FormLayout.h"
#include "FormModes.h"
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

// The session starts in the selectors' start items, with the machine's start settings,
// letter shift and zero counters, before any control shows it.
TForm1::TForm1(std::optional<VersionRecord> version, QWidget* parent)
    : QWidget(parent), FSession(layout::StartModes()), Version(version) {
  CreateControls();
  FormCreate(this);
}

// A closing connection of the link must not raise an error box on a window that is
// going away; the members take down the controls that use the session before it.
TForm1::~TForm1() {
  FSession.SetListener(nullptr);
  disconnect(SocketLink, nullptr, this, nullptr);
}

void TForm1::FormCreate(QObject*) {
  UpdateModeIndex();
  UpdateKeyEnabling();
  ShowCounters();
  setWindowTitle(VersionCaption(Version));
  FSession.SetListener(this);
}

void TForm1::btnInit10AClick(QObject*) { FSession.RotorPhase(); }

void TForm1::rgDeCodeModeClick(QObject*) {
  ModeChosen();
  UpdateKeyEnabling();
}

void TForm1::rgMode30_10Click(QObject*) {
  UpdateModeIndex();
  UpdateKeyEnabling();
}

void TForm1::rgSpecialModeClick(QObject*) { UpdateModeIndex(); }

void TForm1::Shape1MouseDown(QObject*, Qt::MouseButton) { FSession.ResetCounters(); }

void TForm1::lblCountMouseDown(QObject*, Qt::MouseButton) { FSession.ResetCounters(); }

void TForm1::lblCount5MouseDown(QObject*, Qt::MouseButton) { FSession.ResetCounters(); }

void TForm1::BitBtn12Click(TMySpeedButton* sender) {
  // The key index is the low half of the Tag, read as a signed 16-bit number.
  Keystroke(static_cast<std::int16_t>(sender->GetTag() & 0xFFFF));
}

// The road is traced only while the signal path view is open to show it. The link may
// strike while a long text is being struck: the session strikes its key after the text.
void TForm1::Keystroke(int keyIndex) {
  FSession.SetTracing(FSignalPath->IsOpen());
  FSession.Strike(keyIndex);
}

TMySpeedButton* TForm1::FindKeyCap(std::uint16_t key) const { return KeyboardPanel->FindKeyCap(key); }

void TForm1::FormKeyDown(QObject*, std::uint16_t& key, Qt::KeyboardModifiers) { KeyboardPanel->FormKeyDown(key); }

void TForm1::FormKeyUp(QObject*, std::uint16_t& key, Qt::KeyboardModifiers) { KeyboardPanel->FormKeyUp(key); }

void TForm1::UpdateKeyEnabling() { KeyboardPanel->ApplyKeyEnableRow(FSession.EnableRow()); }

void TForm1::ApplyKeyEnableRow(int row) { KeyboardPanel->ApplyKeyEnableRow(row); }

void TForm1::Button1Click(QObject*) { SocketLink->Button1Click(edDestAddr->text()); }

void TForm1::Button2Click(QObject*) { SocketLink->Button2Click(); }

void TForm1::Button4Click(QObject*) { SocketLink->Button4Click(); }

QString TForm1::GetVersionText() const { return t406::GetVersionText(Version); }

void TForm1::UpdateModeIndex() { ModeChosen(); }

void TForm1::ResetCounters() { FSession.ResetCounters(); }

void TForm1::ApplyKey(const TKeySettings& key) { KeySheets->ApplyKey(key); }

bool TForm1::ApplyKeyText(const QByteArray& utf8, const QString& source) {
  return KeySheets->ApplyKeyText(utf8, source);
}

void TForm1::ShowMessage(const QString& text) { ShowMessageBox(this, QMessageBox::NoIcon, text); }

void TForm1::ShowErrorBox(const QString& message) { ReportError(this, message); }

void TForm1::ShowCounters() {
  lblCount->ShowCount(QString::fromStdString(FSession.Printer().GroupCountText()));
  lblCount5->ShowCount(QString::fromStdString(FSession.Printer().LetterCountText()));
}

void TForm1::TapeAppended(std::string_view bytes) { Memo1->AppendBytes(bytes); }

void TForm1::TapeCut(std::size_t length) {
  if (length == 0) {
    Memo1->Clear();
  } else {
    Memo1->CutTo(static_cast<qsizetype>(length));
  }
}

void TForm1::CountersChanged(int, int) { ShowCounters(); }

void TForm1::LiveKeysChanged(int enableRow) {
  KeyboardPanel->ApplyKeyEnableRow(enableRow);
  // By letter, "10 numerals" while ciphering gives the light-cyan caps their digits.
  ShowPcKeys();
}

void TForm1::StrokeDone() {
  if (FSignalPath->IsOpen()) FSignalPath->Show(FSession.LastStroke());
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
