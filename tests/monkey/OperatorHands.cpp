/*
 * Turns an operator's mouse and key actions into Qt events and delivers them before the call
 * returns. Plain presses and releases go through Qt Test; context-menu requests, wheel notches and
 * keys are built here and stamped from one shared counter that only grows. Click, RightClick and
 * Tap are put together from the single steps. Key events look up their receiver afresh through
 * KeyTarget, while mouse and wheel events go to the widget the caller names.
 */
#include "OperatorHands.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace t406::monkey {
namespace {

// The text a US layout gives a key: printable keys their character, a few control keys
// their control character, the rest nothing.
QString UsText(int key, Qt::KeyboardModifiers modifiers) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const char letter = static_cast<char>((modifiers & Qt::ShiftModifier ? 'A' : 'a') + (key - Qt::Key_A));
    // Ctrl turns a letter into its control character whatever Shift says: A gives 1, C gives 3.
    return modifiers & Qt::ControlModifier ? QString(QChar(key - Qt::Key_A + 1)) : QString(QChar(letter));
  }
  // Qt's key codes in this range equal the character codes, so Key_1 gives "1". Shift is not
  // applied here.
  if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(key));
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QStringLiteral("\r");
    case Qt::Key_Backspace:
      return QStringLiteral("\b");
    case Qt::Key_Escape:
      return QStringLiteral("\x1b");
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return QStringLiteral("\t");
    default:
      return {};
  }
}

}  // namespace

void OperatorHands::Press(QWidget* widget, Qt::MouseButton button, QPoint at) {
  QTest::mousePress(widget, button, Qt::NoModifier, at);
}

void OperatorHands::Release(QWidget* widget, Qt::MouseButton button, QPoint at) {
  QTest::mouseRelease(widget, button, Qt::NoModifier, at);
}

void OperatorHands::Click(QWidget* widget, Qt::MouseButton button, QPoint at) {
  Press(widget, button, at);
  Release(widget, button, at);
}

void OperatorHands::RightClick(QWidget* widget, QPoint at, RightClickDelivery delivery) {
  switch (delivery) {
    case RightClickDelivery::ButtonOnly:
      return Click(widget, Qt::RightButton, at);
    case RightClickDelivery::X11:
      Press(widget, Qt::RightButton, at);
      // The request arrives while the button is still down, so the widget gets both a press and a
      // request for one click.
      ContextMenu(widget, at, true);
      return Release(widget, Qt::RightButton, at);
    case RightClickDelivery::RequestOnly:
      return ContextMenu(widget, at, false);
  }
}

void OperatorHands::ContextMenu(QWidget* widget, QPoint at, bool fromMouse) {
  QContextMenuEvent event(fromMouse ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard, at,
                          widget->mapToGlobal(at), Qt::NoModifier);
  event.setTimestamp(NextTimestamp());
  QCoreApplication::sendEvent(widget, &event);
}

void OperatorHands::Wheel(QWidget* widget, QPoint at, bool up) {
  // Angle deltas count eighths of a degree, so 120 is one notch of 15 degrees. The pixel delta
  // stays empty.
  QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  event.setTimestamp(NextTimestamp());
  QCoreApplication::sendEvent(widget, &event);
}

void OperatorHands::Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
  QKeyEvent event(type, key, modifiers, UsText(key, modifiers), autoRepeat);
  event.setTimestamp(NextTimestamp());
  QCoreApplication::sendEvent(KeyTarget(), &event);
}

void OperatorHands::Tap(int key, Qt::KeyboardModifiers modifiers) {
  Key(QEvent::KeyPress, key, modifiers);
  Key(QEvent::KeyRelease, key, modifiers);
}

QWidget* OperatorHands::KeyTarget() const {
  // An open popup takes the keys ahead of the window's focus widget. This is asked for each event,
  // because the press of a Tap may already have moved the focus.
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  // As the platform does: the window's focus child, or the window itself.
  QWidget* focus = FWindow->focusWidget();
  return focus != nullptr ? focus : FWindow;
}

}  // namespace t406::monkey
