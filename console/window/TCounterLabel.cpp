#include "TCounterLabel.h"

#include <QMouseEvent>

namespace t406 {

void TCounterLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit mousePressed(event->button());
}

}  // namespace t406
