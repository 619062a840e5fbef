#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ErrorGuard.h"
#include "KeyMaps.h"
#include "KeySettings.h"
#include "KeyReader.h"
#include "Session.h"
#include "VersionRecord.h"

class QLabel;
class QMenu;
class QMimeData;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace t406 {

class TCipherReelView;
class TContextMenus;
class TSignalPath;
class TCounterLabel;
class TFilledShape;
class TKeyPreview;
class TKeySheets;
class TKeyboardPanel;
class TMySpeedButton;
class TRadioGroup;
class TSocketLink;
class TTapeView;

/// The client area that gives the window its outer size inside a window manager's frame,
/// never less than the page needs.
QSize ClientSizeFor(const QMargins& frame);

/// The main window Form1: the machine's console on one visible page, the socket link on
/// a hidden one. It is a view of its operator's session: its controls show the session
/// and forward the operator's acts to it.
class TForm1 : public QWidget, private SessionListener {
  Q_OBJECT

 public:
  /// Builds the window from its layout, then runs FormCreate; an error here ends the
  /// start-up. The version record is what the caption shows.
  explicit TForm1(std::optional<VersionRecord> version = ProgramVersionRecord(), QWidget* parent = nullptr);
  ~TForm1() override;

  /// The start state of the machine, the printer and the keyboard, then the caption.
  void FormCreate(QObject* sender);
  /// "Rotor Phase AAAAA AAAAA": every reel to position 0, counters reset, tape cleared.
  void btnInit10AClick(QObject* sender);
  void rgDeCodeModeClick(QObject* sender);
  void rgMode30_10Click(QObject* sender);
  void rgSpecialModeClick(QObject* sender);
  void Shape1MouseDown(QObject* sender, Qt::MouseButton button);
  void lblCountMouseDown(QObject* sender, Qt::MouseButton button);
  void lblCount5MouseDown(QObject* sender, Qt::MouseButton button);
  /// The click of every key cap: one keystroke of the cap's key index.
  void BitBtn12Click(TMySpeedButton* sender);
  /// One keystroke of key index 0..30: print, then step, as the cycle reads.
  void Keystroke(int keyIndex);
  /// The cap that a virtual-key code strikes, or null.
  TMySpeedButton* FindKeyCap(std::uint16_t key) const;
  /// A PC key went down (key preview): its cap goes down; the key goes on as it was.
  void FormKeyDown(QObject* sender, std::uint16_t& key, Qt::KeyboardModifiers shift);
  /// A PC key came up: its cap comes up and strikes.
  void FormKeyUp(QObject* sender, std::uint16_t& key, Qt::KeyboardModifiers shift);
  /// Makes live the caps of the enable row for Ciphering Mode and Character Mode.
  void UpdateKeyEnabling();
  /// Sets every cap's EnablePress from enable row 0..3.
  void ApplyKeyEnableRow(int row);
  void Button1Click(QObject* sender);
  void Button2Click(QObject* sender);
  void Button4Click(QObject* sender);

  /// "Type Clipboard": strikes the clipboard's text as keys (TypeText).
  void TypeClipboard();
  /// Strikes a UTF-8 text as keys, by t406-cli's reading rules in the current modes. The
  /// whole text is checked first: characters that name no cap get one box and dead keys
  /// another, each offering to skip them all or to cancel, which strikes nothing. What is
  /// struck is what typing the keys gives; it is one step for undo.
  void TypeText(std::string_view utf8);
  /// Strikes the keys of a UTF-8 text file, as TypeText; a file that cannot be read or is
  /// no UTF-8 gets the error box and strikes nothing.
  void TypeFile(const QString& path);
  /// Text or a text file dropped on the window: a key (string or record) is applied as a
  /// key, any other text typed.
  void TypeDropped(const QMimeData& data);
  /// "Save Tape As…": the tape as UTF-8 text in a file the operator names.
  void SaveTapeAs();
  /// "Clear Tape": empties the tape; reels, counters and figure shift stay.
  void ClearTape();
  /// Backspace and "Undo …": takes back the last keystroke, typed text, rotor phase
  /// reset, cleared tape or counter reset; nothing when there is none.
  void Undo();
  /// The undo entry as the tape's menu shows it: "Undo Keystroke", ..., or "Undo".
  QString UndoText() const;
  /// Forgets what undo could take back: after a reel's setting or position was changed,
  /// a key applied or a mode changed, the strokes before meant something else.
  void ForgetUndoHistory();
  /// How the PC keys strike the caps from the next key on: by place (the default) or by
  /// letter; the caps' tooltips and descriptions name their PC keys in the map.
  void SetKeyMap(TKeyMap map);
  TKeyMap KeyMap() const { return FKeyMap; }
  /// Ctrl+C: the tape's selection to the clipboard, the whole tape when nothing is selected.
  void CopyTape();

  /// The operator's session the window shows.
  TSession& Session() { return FSession; }
  const TSession& Session() const { return FSession; }

  /// The caption's version text, from the record the window was given.
  QString GetVersionText() const;
  /// ModeIndex follows Character Mode and Special Mode (the session takes the selectors'
  /// items).
  void UpdateModeIndex();
  /// Both counters to 0, shown as "000" and "0".
  void ResetCounters();

  /// Applies a key of the 6K series to the reels (settings and positions); the modes,
  /// counters and tape stay.
  void ApplyKey(const TKeySettings& key);
  /// Reads UTF-8 text (dropped or pasted) as a key and applies it; when it is not a key
  /// the window takes, one error box names `source` and says why. True when applied.
  bool ApplyKeyText(const QByteArray& utf8, const QString& source);

  /// A plain message box titled with the application title.
  void ShowMessage(const QString& text);
  /// The critical box that shows an error raised in a handler.
  void ShowErrorBox(const QString& message);
  /// The tape's and the page's context menus, to which each feature adds its group.
  TContextMenus& ContextMenus() const { return *FContextMenus; }
  /// The "Signal Path" view's controller: it shows each keystroke while the view is open.
  TSignalPath& SignalPath() const { return *FSignalPath; }

  /// Runs a handler inside the error guard.
  template <class Handler>
  void Guarded(Handler&& handler) {
    RunGuarded(this, std::forward<Handler>(handler));
  }

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Tests and benchmarks reach the session through it (tests/support/TForm1TestAccess.h).
  friend class TForm1TestAccess;

  // What the session tells its view.
  void TapeAppended(std::string_view bytes) override;
  void TapeCut(std::size_t length) override;
  void CountersChanged(int groupCount, int letterCount) override;
  void LiveKeysChanged(int enableRow) override;
  void StrokeDone() override;

  // Declared first, the session outlives every control that shows it.
  TSession FSession;
  // The page (with the reel faces on the session's reels and the caps), the key preview
  // that watches the caps and the signal path that uses the preview go in this order,
  // before the session.
  std::unique_ptr<QTabWidget> PageControl1;
  std::unique_ptr<TKeyPreview> KeyPreview;
  std::unique_ptr<TSignalPath> FSignalPath;

  QWidget* TabSheet3 = nullptr;
  QWidget* TabSheet1 = nullptr;
  std::array<QLabel*, 10> ReelNumberLabels{};
  std::array<TCipherReelView*, kReelCount> CipherReelViews{};
  TRadioGroup* rgPrintingMode = nullptr;
  TRadioGroup* rgSpecialMode = nullptr;
  TRadioGroup* rgDeCodeMode = nullptr;
  TRadioGroup* rgGroups5Mode = nullptr;
  TRadioGroup* rgMode30_10 = nullptr;
  QPushButton* btnInit10A = nullptr;
  QPushButton* Button5 = nullptr;
  TTapeView* Memo1 = nullptr;
  TFilledShape* Shape1 = nullptr;
  TCounterLabel* lblCount = nullptr;
  TCounterLabel* lblCount5 = nullptr;
  QLineEdit* edDestAddr = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QLineEdit* edChar = nullptr;
  QPushButton* Button4 = nullptr;
  TSocketLink* SocketLink = nullptr;
  TKeyboardPanel* KeyboardPanel = nullptr;
  TKeySheets* KeySheets = nullptr;

  void CreateControls();
  void CreateMainPage();
  void CreateReels();
  void CreateSelectors();
  void CreateTapeAndCounters();
  void CreateKeyboard();
  void CreateLinkPage();
  void ConnectHandlers();
  void ConnectLink();
  void ConnectCommandKeys();
  /// Ctrl+C, Ctrl+A, Ctrl+Z, Ctrl+V, Ctrl+S, Ctrl+O and the entry "PC Keys by Letter".
  void ConnectShortcuts();
  void AddKeyMapEntry(QMenu& menu);
  /// The caps name their PC keys in the map and modes now.
  void ShowPcKeys();
  void SetTabOrder();
  void ShowCounters();
  void FitOuterSize();

  TContextMenus* FContextMenus = nullptr;

  void ConnectMessages();
  /// Type Clipboard, Undo …, Save Tape As…, Clear Tape, as the tape's menu opens now.
  void AddMessageEntries(QMenu& menu);
  /// Asks about the skipped characters and strikes the rest; false when cancelled.
  bool AskAndStrike(const KeyList& list);
  /// Strikes keys with the progress dialog, the reel faces, counters and tape refreshed
  /// only at each progress step and at the end.
  void StrikeKeys(const std::vector<std::int8_t>& keys);
  /// The five selectors' items as they show them.
  TMachineModes ModesShown() const;
  /// The session takes the selectors' items; a change forgets the undo history.
  void ModeChosen();

  TKeyMap FKeyMap = TKeyMap::ByPlace;
  std::optional<VersionRecord> Version;
  bool OuterSizeFitted = false;
};

}  // namespace t406
