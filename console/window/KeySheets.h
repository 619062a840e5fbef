#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "KeyList.h"
#include "KeySettings.h"
#include "Session.h"

class QMenu;
class QWidget;

namespace t406 {

class TCipherReelView;

/// The key of the window's reels in and out: Copy Key, Copy Key at Current Positions,
/// Paste Key, Open Key Sheet…, Save Key Sheet As…, Back to Key Start, and a key applied
/// from any text. A key sets every reel through
/// its writers and the positions, nothing else: the modes, counters and tape stay.
class TKeySheets : public QObject {
  Q_OBJECT

 public:
  using Views = std::array<TCipherReelView*, kReelCount>;

  /// Works on the session's reels and their faces; message boxes and dialogs go over
  /// `window`.
  TKeySheets(TSession& session, const Views& views, QWidget* window);

  /// Adds the six entries, in their order, to a context menu.
  void AddMenuEntries(QMenu* menu);

  /// The key as it started (the reels' settings, the positions of the key's start), as
  /// its canonical string with the check group: what Copy Key and Save Key Sheet As give.
  QString CurrentKey() const;
  /// The same key with the reels' positions now.
  QString KeyAtCurrentPositions() const;
  /// Puts CurrentKey on the clipboard.
  void CopyKey();
  /// Puts KeyAtCurrentPositions on the clipboard.
  void CopyKeyAtCurrentPositions();
  /// "Back to Key Start": the reels to the key's start, counters reset, tape emptied
  /// (one step for undo).
  void BackToKeyStart();
  /// Applies the key on the clipboard.
  void PasteKey();
  /// Asks for a key sheet file and applies its key.
  void OpenKeySheet();
  /// Asks for a file name and saves the key sheet there.
  void SaveKeySheetAs();

  /// Reads UTF-8 text as a key sheet (a key line, a JSON record or a key list) and applies
  /// its key as ApplySheet does.
  bool ApplyKeyText(const QByteArray& utf8, const QString& source);
  /// Applies the key of a key sheet: its one key, or the key the operator chooses of its
  /// list (nothing when cancelled). A sheet that holds no key, or a key this window does
  /// not take, gets one error box naming `source`. True when a key was applied.
  bool ApplySheet(const KeySheetText& sheet, const QString& source);
  /// Applies a key the window takes (the 6K series).
  void ApplyKey(const TKeySettings& key);
  /// Opens a key sheet file and applies its key; false (after one error box) when it
  /// cannot be read or holds no key.
  bool OpenKeySheetFile(const QString& path);
  /// Saves the key sheet of the key as it started; false (after one error box) when it fails.
  bool SaveKeySheetFile(const QString& path);

 signals:
  /// A key was applied: every reel and position may have changed.
  void keyApplied();

 private:
  void Fail(const QString& message);

  TSession& Session;
  Views ReelViews;
  QWidget* Window;
};

}  // namespace t406
