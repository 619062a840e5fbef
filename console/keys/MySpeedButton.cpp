/*
 * Turns a Qt button into a key cap that the mouse and PC keys work through the same base-class
 * handling. Mouse presses are checked against FEnablePress in mousePressEvent; simulated key
 * strokes make that check themselves, then give the base handlers a left-button event at the cap's
 * origin. FHeldByKey marks a press that came from a key, so that CancelKeyPress lifts that one and
 * leaves a mouse press alone.
 */
#include "MySpeedButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "CapBevel.h"
#include "CapContrast.h"
#include "KeyCapAccessible.h"
#include "KeyCapPicture.h"
#include "KeyCapText.h"

namespace t406 {

TMySpeedButton::TMySpeedButton(QWidget* parent) : QAbstractButton(parent) {
  InstallKeyCapAccessibility();
  setFocusPolicy(Qt::NoFocus);
  SetEnablePress(true);
}

void TMySpeedButton::SetEnablePress(bool enablePress) {
  if (FEnablePress == enablePress) return;
  FEnablePress = enablePress;
  AnnounceKeyCapLiveness(this);
}

void TMySpeedButton::SetKeyCap(const TKeyCap& cap) {
  // Keeps the address, not a copy, so the TKeyCap must outlive its use by this button.
  FKeyCap = &cap;
  setObjectName(QString::fromUtf8(cap.name.data(), static_cast<qsizetype>(cap.name.size())));
  SetTag(cap.tag);
  SetEnablePress(cap.enabledInLayout);
  setGeometry(CapPlace(cap));
  setAccessibleName(CapAccessibleName(cap));
  setAccessibleDescription(CapAccessibleDescription(cap));
  FPicture = QPixmap();
  update();
}

void TMySpeedButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  const QPointF at(x, y);
  QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), button, button, shift);
  mousePressEvent(&press);
}

void TMySpeedButton::SimulateKeyDown() {
  if (!FEnablePress) return;
  PressAtOrigin();
  FHeldByKey = isDown();
}

void TMySpeedButton::SimulateKeyUp() {
  // Returning here leaves FHeldByKey set, so CancelKeyPress can still bring up a cap that went
  // dead while held.
  if (!FEnablePress) return;
  // Cleared before the release because the click's handlers run inside it and would otherwise find
  // the cap still held.
  FHeldByKey = false;
  ReleaseAtOrigin();
}

void TMySpeedButton::CancelKeyPress() {
  if (!FHeldByKey) return;
  FHeldByKey = false;
  setDown(false);
}

QSize TMySpeedButton::sizeHint() const { return FKeyCap ? CapPlace(*FKeyCap).size() : QSize(kCapSize, kCapSize); }

void TMySpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (FKeyCap != nullptr && FKeyCap->face == CapFace::SpaceBar) {
    // The dark grey bar keeps its contrast whatever the palette: its surround gives way.
    PaintCapBevel(painter, rect(), isDown(), SpaceBarPalette(palette(), capcolours::kSpaceBar));
  } else {
    PaintCapBevel(painter, rect(), isDown(), palette());
  }
  // Picture() dereferences FKeyCap, so a button without a cap stops at its bevel.
  if (!FKeyCap) return;
  const QSize picture = KeyCapPictureSize(*FKeyCap);
  // Centred as whole pixels; the space bar's picture is larger than the cap and is cut
  // off at its edges.
  QPoint at((width() - picture.width()) / 2, (height() - picture.height()) / 2);
  // For example, a picture 40 wide on a cap 30 wide starts at -5, or at -4 while the cap is down.
  if (isDown()) at += QPoint(1, 1);
  painter.setClipRect(rect());
  painter.drawPixmap(at, Picture());
}

void TMySpeedButton::mousePressEvent(QMouseEvent* event) {
  if (!FEnablePress) {
    // Accepting the press keeps Qt from handing it on to the page underneath.
    event->accept();
    return;
  }
  QAbstractButton::mousePressEvent(event);
}

void TMySpeedButton::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void TMySpeedButton::keyReleaseEvent(QKeyEvent* event) { event->ignore(); }

void TMySpeedButton::PressAtOrigin() {
  const QPointF origin(0, 0);
  QMouseEvent press(QEvent::MouseButtonPress, origin, mapToGlobal(origin), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QAbstractButton::mousePressEvent(&press);
}

void TMySpeedButton::ReleaseAtOrigin() {
  const QPointF origin(0, 0);
  QMouseEvent release(QEvent::MouseButtonRelease, origin, mapToGlobal(origin), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QAbstractButton::mouseReleaseEvent(&release);
}

const QPixmap& TMySpeedButton::Picture() const {
  const qreal ratio = devicePixelRatioF();
  // Rendered again after SetKeyCap has left a null pixmap, or when the cap is shown at another
  // pixel ratio.
  if (FPicture.isNull() || FPicture.devicePixelRatio() != ratio) FPicture = RenderKeyCapPicture(*FKeyCap, ratio);
  return FPicture;
}

}  // namespace t406
