// What the operator sends to the tape and takes from it: a typed text (from the
// clipboard or dropped), the tape saved or cleared, and undo.
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QUrl>
#include <algorithm>

#include "CipherReelView.h"
#include "ContextMenus.h"
#include "DialogFolders.h"
#include "FileDialogs.h"
#include "KeyPreview.h"
#include "KeySheetFile.h"
#include "KeySheets.h"
#include "KeyText.h"
#include "MessageBoxes.h"
#include "SignalPath.h"
#include "StrikeProgress.h"
#include "TCounterLabel.h"
#include "TForm1.h"
#include "TRadioGroup.h"
#include "TapeFile.h"
#include "TapeView.h"
#include "TypedTextQuestions.h"

namespace t406 {
namespace {

constexpr std::size_t kTextPiece = 1 << 16;
// A key sheet shows itself in its first line: its series, or the "{" of its record.
constexpr qint64 kKeyLookAhead = 4096;

QString Tr(const char* text) { return QCoreApplication::translate("TForm1", text); }

/// The local file a drop carries, if it carries exactly one.
QString DroppedFile(const QMimeData& data) {
  if (!data.hasUrls() || data.urls().size() != 1 || !data.urls().front().isLocalFile()) return {};
  return data.urls().front().toLocalFile();
}

/// Whether a drop carries text to type or a key to apply: one local file, or text that is
/// not a list of files (Qt gives several files' names as text too, never to be typed).
bool CarriesText(const QMimeData& data) { return !DroppedFile(data).isEmpty() || (data.hasText() && !data.hasUrls()); }

}  // namespace

void TForm1::ConnectMessages() {
  setAcceptDrops(true);
  FContextMenus->AddToGroup(TMenuGroup::Messages, [this](QMenu& menu, TMenuPlace) { AddMessageEntries(menu); });
  // Backspace undoes at its release, as a cap strikes, so a cap still held when it went
  // down has struck before it.
  KeyPreview->SetCommandKey(Qt::Key_Backspace, [this](QWidget*) { Guarded([this] { Undo(); }); });
  // The selectors with handlers of their own hand their items to the session there.
  for (TRadioGroup* group : {rgPrintingMode, rgGroups5Mode}) {
    connect(group, &TRadioGroup::itemChosen, this, [this] { Guarded([this] { ModeChosen(); }); });
  }
  for (TCipherReelView* view : CipherReelViews) {
    connect(view, &TCipherReelView::ChangedByOperator, this, [this] { FSession.ReelChangedByOperator(); });
  }
}

void TForm1::AddMessageEntries(QMenu& menu) {
  const auto add = [&](const QString& text, const char* name, bool enabled, void (TForm1::*act)()) {
    QAction* action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    // The menu finishes closing before the act, which may open a dialog or run the
    // event loop under the progress dialog.
    connect(action, &QAction::triggered, this, [this, act] { Guarded([&] { (this->*act)(); }); },
            Qt::QueuedConnection);
  };
  const bool tape = !FSession.Tape().empty();
  add(Tr("Type Clipboard\tCtrl+V"), "actionTypeClipboard", !QGuiApplication::clipboard()->text().isEmpty(),
      &TForm1::TypeClipboard);
  add(UndoText() + Tr("\tCtrl+Z, Backspace"), "actionUndo", FSession.NextUndo().has_value(), &TForm1::Undo);
  add(Tr("Save Tape As…\tCtrl+S"), "actionSaveTapeAs", tape, &TForm1::SaveTapeAs);
  add(Tr("Clear Tape"), "actionClearTape", tape, &TForm1::ClearTape);
}

void TForm1::TypeClipboard() { TypeText(QGuiApplication::clipboard()->text().toStdString()); }

// The reader takes the text in pieces, so that no copy of a long text is made.
void TForm1::TypeText(std::string_view utf8) {
  if (FSession.IsTyping()) return;
  AskAndStrike(FSession.ReadTypedText(utf8));
}

void TForm1::TypeFile(const QString& path) {
  QFile file(path);
  const QString name = QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName());
  if (const QString refused = OpenRegularFile(file); !refused.isEmpty()) {
    ShowErrorBox(Tr("Cannot read %1: %2.").arg(name, refused));
    return;
  }
  KeyTextReader reader(FSession.TypingRules());
  std::vector<std::int8_t> keys;
  // The text streams through the reader: only its keys are kept.
  while (!file.atEnd()) {
    const QByteArray piece = file.read(kTextPiece);
    if (piece.isEmpty() && file.error() != QFileDevice::NoError) {
      ShowErrorBox(Tr("Cannot read %1: %2.").arg(name, file.errorString()));
      return;
    }
    if (!reader.Read(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())), keys)) break;
  }
  const KeyList list = FinishKeyList(reader, std::move(keys));
  if (list.fault) {
    ShowErrorBox(QString::fromStdString(NotUtf8Message(*list.fault, name.toStdString())));
    return;
  }
  AskAndStrike(list);
}

// A key string or record dropped is applied as a key; any other text is typed.
void TForm1::TypeDropped(const QMimeData& data) {
  if (const QString path = DroppedFile(data); !path.isEmpty()) {
    QFile file(path);
    // A pipe or a device is never opened, so a drop never waits for a writer.
    if (const QString refused = OpenRegularFile(file); !refused.isEmpty()) {
      ShowErrorBox(Tr("Cannot read %1: %2.").arg(QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName()), refused));
      return;
    }
    const QByteArray head = file.read(kKeyLookAhead);
    if (LooksLikeKey(std::string_view(head.constData(), static_cast<std::size_t>(head.size())))) {
      KeySheets->OpenKeySheetFile(path);
    } else {
      TypeFile(path);
    }
    return;
  }
  if (!CarriesText(data)) return;
  const QByteArray text = data.text().toUtf8();
  const std::string_view utf8(text.constData(), static_cast<std::size_t>(text.size()));
  if (LooksLikeKey(utf8)) {
    ApplyKeyText(text, Tr("The dropped key"));
  } else {
    TypeText(utf8);
  }
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (CarriesText(*event->mimeData())) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  // The drag's source waits until the drop returns: the boxes come after.
  auto* data = new QMimeData;
  for (const QString& format : event->mimeData()->formats()) data->setData(format, event->mimeData()->data(format));
  QMetaObject::invokeMethod(
      this,
      [this, data] {
        Guarded([&] { TypeDropped(*data); });
        delete data;
      },
      Qt::QueuedConnection);
}

bool TForm1::AskAndStrike(const KeyList& list) {
  if (list.fault) {
    ShowErrorBox(QString::fromStdString(NotUtf8Message(*list.fault, Tr("The text").toStdString())));
    return false;
  }
  const auto skipAll = [this](const std::string& question) {
    return AskMessageBox(this, QMessageBox::Warning, QString::fromStdString(question), Tr("Skip All"));
  };
  if (list.skippedNoCap.count > 0 && !skipAll(NoCapQuestion(list.skippedNoCap))) return false;
  if (list.skippedDead.count > 0 && !skipAll(DeadKeyQuestion(list.skippedDead, FSession.Modes()))) return false;
  StrikeKeys(list.keys);
  return true;
}

void TForm1::StrikeKeys(const std::vector<std::int8_t>& keys) {
  if (keys.empty()) return;
  TStrikeProgress progress(this, keys.size());
  FSession.TypeKeys(keys, [&](std::size_t done, std::size_t) { return progress.Step(done); });
}

void TForm1::SaveTapeAs() {
  const QString path = AskFileOfKind(this, FileKind::Tape,
                                     {FileDialogRequest::Purpose::Save, Tr("Save Tape As"), {}, Tr("Text files (*.txt);;All files (*)")},
                                     Tr("tape.txt"));
  if (path.isEmpty()) return;
  const QString error = WriteTapeFile(path, Memo1->Text());
  if (!error.isEmpty()) ShowErrorBox(error);
}

void TForm1::ClearTape() { FSession.ClearTape(); }

void TForm1::Undo() { FSession.Undo(); }

QString TForm1::UndoText() const { return Tr(UndoWords(FSession.NextUndo())); }

void TForm1::ForgetUndoHistory() { FSession.ForgetUndo(); }

TMachineModes TForm1::ModesShown() const {
  TMachineModes modes;
  modes.deCodeMode = rgDeCodeMode->ItemIndex();
  modes.mode30_10 = rgMode30_10->ItemIndex();
  modes.specialMode = rgSpecialMode->ItemIndex();
  modes.printingMode = rgPrintingMode->ItemIndex();
  modes.groups5Mode = rgGroups5Mode->ItemIndex();
  return modes;
}

void TForm1::ModeChosen() { FSession.SetModes(ModesShown()); }

}  // namespace t406
