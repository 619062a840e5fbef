#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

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

  bool OnKeyEvent(QObject* receiver, QKeyEvent* event);
  bool IsPropagation(const QWidget* receiver, const QKeyEvent* event) const;
  bool IsBlocked() const;
  void Dispatch(QEvent::Type type, std::uint16_t vk) const;
  void OnFocusWindowChanged() const;
  void ReleaseHeldLater();

  QWidget* FWindow;
  Handlers FHandlers;
  Delivery FDelivery;
};

}  // namespace t406
