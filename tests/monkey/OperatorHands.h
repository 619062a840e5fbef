#pragma once

#include <QEvent>
#include <QPoint>
#include <Qt>

class QWidget;

namespace t406::monkey {

/// How a right click reaches the window: the offscreen platform sends the button alone,
/// xcb sends press, context-menu request, release; the keyboard's menu key sends the
/// request alone.
enum class RightClickDelivery { ButtonOnly, X11, RequestOnly };

/// The operator's mouse and PC keyboard on the widgets of one window. Keys go where the
/// platform sends them, to the widget with the focus (or the window); every event gets
/// a later time stamp than the one before, as real events do.
class OperatorHands {
 public:
  explicit OperatorHands(QWidget* window) : FWindow(window) {}

  void Press(QWidget* widget, Qt::MouseButton button, QPoint at);
  void Release(QWidget* widget, Qt::MouseButton button, QPoint at);
  /// Press and release at the same point.
  void Click(QWidget* widget, Qt::MouseButton button, QPoint at);
  void RightClick(QWidget* widget, QPoint at, RightClickDelivery delivery);
  /// One notch of the mouse wheel, up or down.
  void Wheel(QWidget* widget, QPoint at, bool up);

  /// A key event with the text a US layout gives the key.
  void Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false);
  void Tap(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  /// The widget the keys go to now.
  QWidget* KeyTarget() const;

 private:
  void ContextMenu(QWidget* widget, QPoint at, bool fromMouse);
  quint64 NextTimestamp() { return ++FClock; }

  QWidget* FWindow;
  quint64 FClock = 1000;
};

}  // namespace t406::monkey
