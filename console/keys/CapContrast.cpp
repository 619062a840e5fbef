#include "CapContrast.h"

#include <algorithm>
#include <cmath>

namespace t406 {

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

/// The colour moved towards white by the share given (0: itself, 1: white).
QColor Lightened(const QColor& colour, double share) {
  const QColor rgb = colour.toRgb();
  const auto toward = [share](int channel) { return static_cast<int>(std::lround(channel + (255 - channel) * share)); };
  return QColor(toward(rgb.red()), toward(rgb.green()), toward(rgb.blue()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor SpaceBarSurround(const QColor& capColour, const QColor& bar) {
  if (ContrastRatio(capColour, bar) >= kLeastControlContrast) return capColour;
  // The bar is darker than any colour it could stand out from 3:1 below it, so the
  // surround grows lighter, keeping the palette's hue, by the least step that is enough.
  for (int step = 1; step <= 100; ++step) {
    const QColor lighter = Lightened(capColour, step / 100.0);
    if (ContrastRatio(lighter, bar) >= kLeastControlContrast) return lighter;
  }
  return Qt::white;
}

QPalette SpaceBarPalette(const QPalette& palette, const QColor& bar) {
  const QColor button = palette.color(QPalette::Button);
  if (ContrastRatio(button, bar) >= kLeastControlContrast) return palette;
  const QColor surround = SpaceBarSurround(button, bar);
  QPalette colours = palette;
  colours.setColor(QPalette::Button, surround);
  colours.setColor(QPalette::Light, Lightened(surround, 0.6));
  colours.setColor(QPalette::Midlight, Lightened(surround, 0.3));
  colours.setColor(QPalette::Dark, surround);
  colours.setColor(QPalette::Shadow, surround);
  return colours;
}

}  // namespace t406
