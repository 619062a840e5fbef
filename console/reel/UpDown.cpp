/*
 * Turns mouse presses, timer ticks and the Up and Down keys into steps of one within a range. All
 * three go through PressArrow, which moves the position before it emits Click, so a receiver reads
 * the new value. A left press sets the held state, which drives the sunken look and the repeat
 * until ReleaseArrow ends it on release or hiding.
 */
#include "UpDown.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "MachineStyle.h"

namespace t406 {

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  FRepeat.setSingleShot(false);
  connect(&FRepeat, &QTimer::timeout, this, &TUpDown::RepeatHeldArrow);
}

void TUpDown::SetRange(int min, int max) {
  // Reversed limits are swapped, because std::clamp needs the lower one first: 29 and 0 give
  // 0..29, and a position of 40 then becomes 29 without a Click.
  FMin = std::min(min, max);
  FMax = std::max(min, max);
  FPosition = std::clamp(FPosition, FMin, FMax);
  update();
}

void TUpDown::SetPosition(int position) { FPosition = std::clamp(position, FMin, FMax); }

void TUpDown::PressArrow(TUDBtnType button) {
  // In a range 0..29, btNext at 29 goes to 0 with wrap on and stays at 29 with it off; Click is
  // sent in both cases.
  if (button == btNext) {
    FPosition = FPosition < FMax ? FPosition + 1 : (FWrap ? FMin : FMax);
  } else {
    FPosition = FPosition > FMin ? FPosition - 1 : (FWrap ? FMax : FMin);
  }
  emit Click(button);
}

QRect TUpDown::ArrowRect(TUDBtnType button) const {
  // The lower arrow takes the odd pixel: a height of 33 splits into 16 and 17.
  const int top = height() / 2;
  return button == btNext ? QRect(0, 0, width(), top) : QRect(0, top, width(), height() - top);
}

QSize TUpDown::sizeHint() const { return {17, 34}; }

void TUpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintArrow(painter, btNext);
  PaintArrow(painter, btPrev);
  // The style's own focus frame is too faint on a control this narrow.
  if (hasFocus()) PaintFocusFrame(painter, rect(), palette());
}

void TUpDown::PaintArrow(QPainter& painter, TUDBtnType button) const {
  QStyleOptionButton bevel;
  bevel.initFrom(this);
  bevel.rect = ArrowRect(button);
  // Focus is shown once around both arrows, so the bevels leave it out.
  bevel.state &= ~QStyle::State_HasFocus;
  const bool sunken = FHeld && FHeldUnderMouse && FHeldArrow == button;
  bevel.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawControl(QStyle::CE_PushButtonBevel, &bevel, &painter, this);

  QStyleOption arrow;
  arrow.initFrom(this);
  const int side = std::min({bevel.rect.width(), bevel.rect.height(), 9});
  arrow.rect = QRect(0, 0, side, side);
  arrow.rect.moveCenter(bevel.rect.center());
  if (sunken) arrow.rect.translate(1, 1);
  const auto primitive = button == btNext ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
  style()->drawPrimitive(primitive, &arrow, &painter, this);
}

void TUpDown::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  FHeld = true;
  FHeldUnderMouse = true;
  FHeldArrow = ArrowRect(btNext).contains(event->position().toPoint()) ? btNext : btPrev;
  update();
  PressArrow(FHeldArrow);
  // The first repeat waits for the style's threshold; RepeatHeldArrow then sets the repeat rate.
  FRepeat.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
}

void TUpDown::mouseMoveEvent(QMouseEvent* event) {
  if (!FHeld) {
    event->ignore();
    return;
  }
  const bool under = ArrowRect(FHeldArrow).contains(event->position().toPoint());
  if (under != FHeldUnderMouse) {
    FHeldUnderMouse = under;
    update();
  }
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  ReleaseArrow();
}

void TUpDown::keyPressEvent(QKeyEvent* event) {
  if (FArrowKeys && event->key() == Qt::Key_Up) {
    PressArrow(btNext);
  } else if (FArrowKeys && event->key() == Qt::Key_Down) {
    PressArrow(btPrev);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void TUpDown::hideEvent(QHideEvent* event) {
  // A control hidden under a held button may get no release event, and the timer would go on
  // stepping the position.
  ReleaseArrow();
  QWidget::hideEvent(event);
}

void TUpDown::RepeatHeldArrow() {
  FRepeat.setInterval(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
  // A held arrow pauses while the mouse is off it, as a held button does.
  if (FHeldUnderMouse) PressArrow(FHeldArrow);
}

void TUpDown::ReleaseArrow() {
  FRepeat.stop();
  // This also runs with no arrow held, as on a plain hide, and then asks for no repaint.
  if (FHeld) {
    FHeld = false;
    update();
  }
}

}  // namespace t406
