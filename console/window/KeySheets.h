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

/// The key of the window's reels in and out: Copy Key, Paste Key, Open Key Sheet…,
/// Save Key Sheet As…, and a key applied from any text. A key sets every reel through
/// its writers and the positions, nothing else: the modes, counters and tape stay.
class TKeySheets : public QObject {
  Q_OBJECT

 public:
  using Views = std::array<TCipherReelView*, TCipherMachine::kReels>;

  /// Works on the session's reels and their faces; message boxes and dialogs go over
  /// `window`.
  TKeySheets(TSession& session, const Views& views, QWidget* window);

  /// Adds the four entries, in their order, to a context menu.
  void AddMenuEntries(QMenu* menu);

  /// The key of the reels now, as its canonical string with the check group.
  QString CurrentKey() const;
  /// Puts CurrentKey on the clipboard.
  void CopyKey();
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
  /// Saves the key sheet of the reels now; false (after one error box) when it fails.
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
