#include "TileBevel.h"

#include <QPainter>
#include <QRegion>

namespace t406 {
namespace {

const QColor kShadow{0x80, 0x80, 0x80};
const QColor kHighlight{0xFF, 0xFF, 0xFF};

// One ring of the frame, `inset` pixels in: `topLeft` on the top and left edges,
// `bottomRight` on the others.
void DrawRing(QPainter& painter, const QRect& outer, int inset, const QColor& topLeft,
              const QColor& bottomRight) {
  const QRect r = outer.adjusted(inset, inset, -inset, -inset);
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

}  // namespace

TTileBevel::TTileBevel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The frame covers its ring whole and nothing inside it: a widget that is opaque
  // within its mask lets the letter windows beneath repaint on their own, without the
  // window composing everything under a see-through frame at every step.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void TTileBevel::resizeEvent(QResizeEvent*) {
  const QRect outer = rect();
  setMask(QRegion(outer).subtracted(QRegion(outer.adjusted(kWidth, kWidth, -kWidth, -kWidth))));
}

void TTileBevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawRing(painter, rect(), 0, kShadow, kHighlight);
  DrawRing(painter, rect(), 1, kHighlight, kShadow);
}

}  // namespace t406
