/*
 * Paints its whole area in the one colour given at construction and turns a mouse press into a
 * signal.
 */
#include "TFilledShape.h"

#include <QMouseEvent>
#include <QPainter>

namespace t406 {

TFilledShape::TFilledShape(const QColor& fill, QWidget* parent) : QWidget(parent), FillColour(fill) {
  setFocusPolicy(Qt::NoFocus);
}

void TFilledShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), FillColour);
}

void TFilledShape::mousePressEvent(QMouseEvent* event) {
  // Accepted, the press does not go on to the parent widget.
  event->accept();
  emit mousePressed(event->button());
}

}  // namespace t406
