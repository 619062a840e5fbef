#include "ReelLook.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "CodePage.h"
#include "Fonts.h"
#include "CipherReel.h"

namespace t406 {
namespace {

// 16 points at 96 dots per inch, rounded down as the machine's font mapper does.
constexpr int kCourier16Pixels = 16 * 96 / 72;

// The reach of the tallest letter above the ascent, in pixels of scale 1, when the face
// is drawn at `ratio` device pixels to a pixel: hinting differs between the sizes.
qreal ReachAboveAscent(const QFont& font, qreal ratio) {
  QFont scaled = font;
  if (font.pixelSize() > 0) scaled.setPixelSize(qRound(font.pixelSize() * ratio));
  else scaled.setPointSizeF(font.pointSizeF() * ratio);
  const QFontMetricsF metrics(scaled);
  qreal top = 0;
  for (int letter = 0; letter < kContacts; ++letter) {
    top = std::min(top, metrics.tightBoundingRect(CipherLetter(letter)).top());
  }
  return (-top - metrics.ascent()) / ratio;
}

}  // namespace

QFont ReelFont(bool bold) { return FaceFontPixels(Face::Courier, kCourier16Pixels, bold); }

int ReelLetterDrop(const QFont& font) {
  static QHash<QString, int> drops;
  const QString key = font.key();
  const auto known = drops.constFind(key);
  if (known != drops.constEnd()) return *known;
  const qreal screenRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  qreal reach = 0;
  for (const qreal ratio : {1.0, 2.0, screenRatio}) reach = std::max(reach, ReachAboveAscent(font, ratio));
  const int drop = static_cast<int>(std::ceil(reach));
  drops.insert(key, drop);
  return drop;
}

}  // namespace t406
