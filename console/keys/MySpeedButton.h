#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include "KeyCapPlace.h"

namespace t406 {

/// A key cap: a push button drawn with its picture that never takes the focus. The left
/// mouse button puts it down; it follows the pointer while the button is held and clicks
/// when the button is released over it. A dead cap (EnablePress false) ignores presses
/// by the mouse and the PC keyboard but looks exactly like a live one; a direct click()
/// still fires.
class TMySpeedButton : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(bool EnablePress READ GetEnablePress WRITE SetEnablePress)
  Q_PROPERTY(int Tag READ GetTag WRITE SetTag)

 public:
  explicit TMySpeedButton(QWidget* parent = nullptr);

  bool GetEnablePress() const { return FEnablePress; }
  /// Whether the cap reacts to presses; a cap that is down stays down. A change is told
  /// to screen readers.
  void SetEnablePress(bool enablePress);
  /// The key index 0..30.
  int GetTag() const { return FTag; }
  void SetTag(int tag) { FTag = tag; }

  /// Makes this the given cap of the keyboard: name, key index, place, picture and the
  /// accessible name read from its legends.
  void SetKeyCap(const TKeyCap& cap);
  /// The cap of the keyboard it shows, or null before SetKeyCap.
  const TKeyCap* KeyCap() const { return FKeyCap; }

  /// A mouse press in the cap's coordinates: the button's own press handling when
  /// EnablePress, otherwise nothing at all.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  /// A PC key went down: a live cap goes down as under a left press at (0, 0).
  void SimulateKeyDown();
  /// The PC key came up: a live cap that is down comes up and clicks.
  void SimulateKeyUp();
  /// Brings up a cap that a PC key holds down, without a click: the key's release will
  /// not strike (the window lost the focus, or the cap became dead while held).
  void CancelKeyPress();
  /// Whether a PC key holds the cap down.
  bool IsHeldByKey() const { return FHeldByKey; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // A cap never has the focus; keys sent to it go on to its parent, so no key can press
  // it past EnablePress.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void PressAtOrigin();
  void ReleaseAtOrigin();
  const QPixmap& Picture() const;

  bool FEnablePress = true;
  bool FHeldByKey = false;
  int FTag = 0;
  const TKeyCap* FKeyCap = nullptr;
  mutable QPixmap FPicture;
};

}  // namespace t406
