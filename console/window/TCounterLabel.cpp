/*
 * Keeps a label's text and the value told to screen readers in step, and turns a mouse press into
 * a signal.
 */
#include "TCounterLabel.h"

#include <QAccessible>
#include <QMouseEvent>

#include "Announce.h"

namespace t406 {

void TCounterLabel::ShowCount(const QString& count) {
  // An unchanged count is not announced again.
  if (text() == count) return;
  setText(count);
  QAccessibleValueChangeEvent changed(this, count.toInt());
  Announce(changed);
}

void TCounterLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit mousePressed(event->button());
}

}  // namespace t406
