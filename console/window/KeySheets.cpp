/*
 * Carries keys between the session and the clipboard or key sheet files, on behalf of the context
 * menu. Incoming text, pasted or read from a file, is parsed into a KeySheetText and goes through
 * ApplySheet, which settles on one entry, checks that the window takes it and hands it to
 * ApplyKey. Outgoing text is made from the session's key by KeyString. Failures in reading,
 * parsing, checking or saving end in Fail, while a cancelled dialog ends quietly.
 */
#include "KeySheets.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <utility>

#include "CipherReelView.h"
#include "ErrorGuard.h"
#include "DialogFolders.h"
#include "FileDialogs.h"
#include "KeyListChooser.h"
#include "KeySheetFile.h"
#include "KeyString.h"
#include "KeyText.h"
#include "WindowKey.h"

namespace t406 {

namespace {

const QString kSheetFilter = QStringLiteral("Key sheets (*.txt *.json);;All files (*)");

/// Asks the operator for a key sheet's file name, to open or to save; empty: cancelled.
QString ChooseFile(QWidget* parent, bool save) {
  if (save) {
    return AskFileOfKind(parent, FileKind::KeySheet,
                         {FileDialogRequest::Purpose::Save, QStringLiteral("Save Key Sheet As"), {}, kSheetFilter},
                         QStringLiteral("key-sheet.txt"));
  }
  return AskFileOfKind(parent, FileKind::KeySheet,
                       {FileDialogRequest::Purpose::Open, QStringLiteral("Open Key Sheet"), {}, kSheetFilter}, {});
}

/// The busy cursor while it lives.
class BusyCursor {
 public:
  // Qt stacks override cursors, so each one set here needs exactly one restore; the destructor
  // gives it on an exception too, and a copy would restore twice.
  BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

/// Reads a key sheet's text; a long list (each key's check group is worked out) shows the
/// busy cursor meanwhile.
KeySheetText ReadSheetWaiting(const QByteArray& bytes) {
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  // Text up to the size of a single key's sheet is parsed without touching the cursor, which would
  // only flicker.
  if (bytes.size() <= static_cast<qsizetype>(kLargestKeySheet)) return ReadKeySheetText(text);
  const BusyCursor busy;
  return ReadKeySheetText(text);
}

}  // namespace

// The window is the QObject parent and deletes this object; the session is held by reference and
// must outlive it.
TKeySheets::TKeySheets(TSession& session, const Views& views, QWidget* window)
    : QObject(window), Session(session), ReelViews(views), Window(window) {
  setObjectName(QStringLiteral("KeySheets"));
}

void TKeySheets::AddMenuEntries(QMenu* menu) {
  const auto add = [&](const char* text, const char* name, void (TKeySheets::*act)()) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(name));
    // The handler runs long after add has returned, so it captures act by value. RunGuarded is
    // given the window along with the call, and having this as context ends the connection when
    // the object goes.
    connect(action, &QAction::triggered, this, [this, act] { RunGuarded(Window, [&] { (this->*act)(); }); });
  };
  add("Copy Key", "actionCopyKey", &TKeySheets::CopyKey);
  add("Copy Key at Current Positions", "actionCopyKeyAtCurrentPositions", &TKeySheets::CopyKeyAtCurrentPositions);
  add("Paste Key", "actionPasteKey", &TKeySheets::PasteKey);
  // The text after the tab is shown in the menu's shortcut column; it does not bind the key to the
  // action.
  add("Open Key Sheet…\tCtrl+O", "actionOpenKeySheet", &TKeySheets::OpenKeySheet);
  add("Save Key Sheet As…", "actionSaveKeySheetAs", &TKeySheets::SaveKeySheetAs);
  add("Back to Key Start", "actionBackToKeyStart", &TKeySheets::BackToKeyStart);
}

// StartKey has the positions the key began with, Key those the reels have now; the two differ once
// the reels have moved.
QString TKeySheets::CurrentKey() const { return QString::fromStdString(KeyString(Session.StartKey())); }

QString TKeySheets::KeyAtCurrentPositions() const { return QString::fromStdString(KeyString(Session.Key())); }

void TKeySheets::CopyKey() { QGuiApplication::clipboard()->setText(CurrentKey()); }

void TKeySheets::CopyKeyAtCurrentPositions() { QGuiApplication::clipboard()->setText(KeyAtCurrentPositions()); }

void TKeySheets::BackToKeyStart() { Session.BackToKeyStart(); }

void TKeySheets::PasteKey() {
  // Kept in a local because the string_view below points into its bytes.
  const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
  // Ordinary text is not a key with a fault in its series: say what a key looks like.
  if (!LooksLikeKey(std::string_view(text.constData(), static_cast<std::size_t>(text.size())))) {
    Fail(QStringLiteral("The clipboard holds no key: a key starts with 6K or 3K, or is a JSON record."));
    return;
  }
  ApplyKeyText(text, QStringLiteral("The key on the clipboard"));
}

void TKeySheets::OpenKeySheet() {
  const QString path = ChooseFile(Window, false);
  if (!path.isEmpty()) OpenKeySheetFile(path);
}

void TKeySheets::SaveKeySheetAs() {
  const QString path = ChooseFile(Window, true);
  if (!path.isEmpty()) SaveKeySheetFile(path);
}

bool TKeySheets::ApplyKeyText(const QByteArray& utf8, const QString& source) {
  return ApplySheet(ReadKeySheetText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))), source);
}

bool TKeySheets::ApplySheet(const KeySheetText& sheet, const QString& source) {
  if (!sheet) {
    Fail(QStringLiteral("%1 was not applied: %2.").arg(source, QString::fromStdString(sheet.error)));
    return false;
  }
  // A sheet with a single key is applied without asking. The entry points into the sheet, so the
  // sheet has to stay alive until ApplyKey is done.
  const KeySheetEntry* entry = sheet.keys.size() == 1 ? &sheet.keys.front() : ChooseListKey(Window, sheet, source);
  // Cancelling is no error: nothing is reported and nothing changes.
  if (entry == nullptr) return false;
  // Only the chosen key is checked, so a list may hold keys this window refuses and still serve
  // for the others.
  if (const std::string fault = WindowKeyFault(entry->key); !fault.empty()) {
    // A numbered key is named within its source, whose first letter is lowered to fit
    // mid-sentence: "The key sheet ..." becomes "Key ... of the key sheet ...". The source must
    // not be empty here, since at(0) needs a character.
    const QString which = entry->number ? QStringLiteral("Key %1 of %2").arg(QString::fromStdString(KeyNumberText(*entry->number)), source.at(0).toLower() + source.mid(1)) : source;
    Fail(QStringLiteral("%1 was not applied: %2.").arg(which, QString::fromStdString(fault)));
    return false;
  }
  ApplyKey(entry->key);
  return true;
}

// Makes no check of its own: ApplySheet has asked WindowKeyFault first, and a direct caller must
// bring a key the window takes. The signal comes last, when session and shift boxes already show
// the new key.
void TKeySheets::ApplyKey(const TKeySettings& key) {
  Session.ApplyKey(key);
  // The writers mirror the settings into the boxes without raising their handlers, so
  // the shift boxes take their colours here, as after the operator's own choice.
  for (TCipherReelView* view : ReelViews) view->ShowShiftColours();
  emit keyApplied();
}

bool TKeySheets::OpenKeySheetFile(const QString& path) {
  const KeySheetFileResult file = ReadKeySheetFile(path);
  if (!file.Ok()) {
    Fail(file.error);
    return false;
  }
  const KeySheetText sheet = ReadSheetWaiting(file.bytes);
  // Whether the text is a list is known only after parsing, so the limit for a single key is
  // applied here. It comes before ApplySheet looks at parse errors, so an oversized file that is
  // not a list is reported for its size.
  if (const QString tooLarge = KeySheetSizeFault(path, sheet, file.bytes.size()); !tooLarge.isEmpty()) {
    Fail(tooLarge);
    return false;
  }
  return ApplySheet(sheet, QStringLiteral("The key sheet \"%1\"").arg(path));
}

bool TKeySheets::SaveKeySheetFile(const QString& path) {
  // The file is one line ending in a newline, holding the same text that Copy Key puts on the
  // clipboard.
  const KeySheetFileResult file = WriteKeySheetFile(path, (CurrentKey() + QLatin1Char('\n')).toUtf8());
  if (!file.Ok()) Fail(file.error);
  return file.Ok();
}

void TKeySheets::Fail(const QString& message) { ReportError(Window, message); }

}  // namespace t406
