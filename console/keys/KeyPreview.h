#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QKeyCombination>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class QKeyEvent;
class QWidget;
class QWindow;

namespace t406 {

/// The window's key preview: an application event filter that hands every PC key of the
/// window to the window's key handlers before the focused control sees it.
///
/// Each key event is acted on once, however often the filter sees it (under X11 once for
/// the window's QWindow, then for the focused widget and each parent it propagates to).
/// Auto-repeated events are not acted on: a held key strikes once, at its release. Keys
/// that go to an open popup or to a modal box strike nothing. A key that strikes a cap
/// (live or dead) does not go on to a focused push button, radio button, combo box, spin
/// box or up/down control, so that one key never strikes a cap and works a control at
/// once; it still goes on to any other control (the tape), and keys without a cap (Tab,
/// arrows, Enter, Escape) reach the focused control as before.
///
/// The up/down control is recognised by its class t406::TUpDown or its object name
/// "UpDownButton"; any other control opts in by the dynamic property "keepsCapKeys" set
/// to true.
///
/// A key pressed with Ctrl, Alt or Meta held strikes no cap: it is a command, or goes on
/// to the focused control (Shift held still strikes). Which cap a key strikes is decided
/// at its press, by place (VirtualKeyFromEvent) or by the translator given, and its
/// release brings up that same cap whatever is held or typed by then.
///
/// Keys that the window takes as commands (SetCommandKey) act as caps do:
/// once, at the release of the key whose press the preview saw, never for a repeat and
/// never while a popup or a modal box is up; they go no further than the preview.
///
/// A repeat is told from a real stroke by the window system's own marks. Under X11 with
/// detectable auto-repeat the server sends a held key's repeats as presses alone: there a
/// press of a key that is already down is a repeat and every release is real, whatever
/// Qt's time-based guess (a release followed within 10 ms by a press of the same key)
/// flags, so keys tapped a few milliseconds apart each strike. Elsewhere Qt's flag holds.
///
/// Companion windows (AddCompanion) share the keyboard: a key pressed while one of them
/// has the focus strikes the caps and works the commands as in the window.
class TKeyPreview : public QObject {
  Q_OBJECT

 public:
  struct Handlers {
    std::function<void(std::uint16_t)> keyDown;  ///< FormKeyDown with the virtual-key code
    std::function<void(std::uint16_t)> keyUp;    ///< FormKeyUp with the virtual-key code
    std::function<void()> releaseHeld;           ///< bring up caps held by keys, no stroke
  };

  static constexpr const char* kKeepsCapKeysProperty = "keepsCapKeys";
  static constexpr const char* kUpDownObjectName = "UpDownButton";

  /// Starts watching the application's key events for the top-level window; the window
  /// owns the preview.
  TKeyPreview(QWidget* window, Handlers handlers);
  ~TKeyPreview() override;

  /// What a command key does; it is given the widget that had the focus at the key's press
  /// (null if that widget is gone by the release).
  using Command = std::function<void(QWidget* focus)>;

  /// How a pressed key names its cap: the virtual-key code of the cap, or 0 for none.
  using Translator = std::function<std::uint16_t(const QKeyEvent&)>;
  /// Sets how keys strike caps from the next press on; an empty translator goes back to
  /// by place (VirtualKeyFromEvent).
  void SetTranslator(Translator translator);

  /// Makes a key without a cap, or any key with Ctrl, Alt or Meta, with exactly these
  /// modifiers held at its press (Shift, Ctrl, Alt, Meta; the keypad flag is ignored), a
  /// command of the window. A Latin letter names the key that types it, or under a
  /// layout without Latin letters the key at its place on a US keyboard. A later call
  /// for the same combination replaces the command; an empty command removes it.
  void SetCommandKey(QKeyCombination combination, Command command);

  /// Lets the keys of another top-level window (shown beside this one) strike the caps and
  /// work the commands as if this window had them. The companion may be deleted at any time.
  void AddCompanion(QWidget* window);

  /// Whether repeats come as presses alone (X11 with detectable auto-repeat, as the
  /// preview sets it up); tests set it to deliver keys as such a server does.
  void SetRepeatsArePressesAlone(bool alone) {
    FRepeatsArePressesAlone = alone;
    FDown.clear();
  }

  /// Whether a key that strikes a cap is kept from this control of the window (or from
  /// one of its ancestors below the window).
  static bool KeepsCapKeysFrom(const QWidget* control, const QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The last key event acted on, and the widget it last reached.
  struct Delivery {
    const QKeyEvent* event = nullptr;
    QEvent::Type type = QEvent::None;
    int key = 0;
    quint32 nativeScanCode = 0;
    quint64 timestamp = 0;
    Qt::KeyboardModifiers modifiers;
    QPointer<QWidget> receiver;
  };

  // A command key whose press was seen and whose release will run the command.
  struct HeldCommand {
    int key = 0;
    Command command;
    QPointer<QWidget> focus;
  };

  bool OnKeyEvent(QObject* receiver, QKeyEvent* event);
  bool IsRepeat(const QKeyEvent* event);
  void NoteRelease(const QKeyEvent* event);
  /// The cap a key event strikes, decided at its press and kept until its release.
  std::uint16_t CapKeyOf(const QKeyEvent& event, bool repeat);
  /// The same without keeping anything: for keys that strike nothing now.
  std::uint16_t PeekCapKey(const QKeyEvent& event) const;
  std::uint16_t Translate(const QKeyEvent& event) const;
  bool OnCommandKey(QWidget* focus, QKeyEvent* event, bool repeat, bool platformMenuRequest);
  bool IsOurWindow(const QWidget* window) const;
  void ReleaseHeld();
  bool IsPropagation(const QWidget* receiver, const QKeyEvent* event) const;
  bool IsBlocked() const;
  void Dispatch(QEvent::Type type, std::uint16_t vk) const;
  void OnFocusWindowChanged();
  void ReleaseHeldLater();

  QWidget* FWindow;
  Handlers FHandlers;
  Delivery FDelivery;
  std::map<int, Command> FCommands;  // by QKeyCombination::toCombined()
  HeldCommand FHeldCommand;
  std::vector<QPointer<QWidget>> FCompanions;
  Translator FTranslator;
  std::map<quint64, std::uint16_t> FPressedCaps;  // by KeyIdentity, until the release
  // The platform (X11) asks for a context menu itself when the Menu key goes down.
  bool FPlatformMenuRequest = false;
  bool FRepeatsArePressesAlone = false;
  std::set<quint64> FDown;  // keys whose press was acted on and whose release has not come
};

}  // namespace t406
