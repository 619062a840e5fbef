#include "TileBevel.h"

#include <QPainter>
#include <QRegion>

#include "BevelRing.h"

namespace t406 {
namespace {

const QColor kShadow{0x80, 0x80, 0x80};
const QColor kHighlight{0xFF, 0xFF, 0xFF};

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
  PaintBevelRing(painter, rect(), kShadow, kHighlight);
  PaintBevelRing(painter, rect().adjusted(1, 1, -1, -1), kHighlight, kShadow);
}

}  // namespace t406
