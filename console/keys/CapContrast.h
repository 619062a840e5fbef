#pragma once

#include <QColor>
#include <QPalette>

namespace t406 {

/// The contrast ratio of two colours, 1 to 21, as WCAG measures it from their relative
/// luminance.
double ContrastRatio(const QColor& a, const QColor& b);

/// The least contrast a control's part keeps against what surrounds it (WCAG 1.4.11).
inline constexpr double kLeastControlContrast = 3.0;

/// The colour drawn around the space bar: the cap's own colour where the bar stands out
/// from it at least 3:1 (any light palette); else that colour lightened until it does (a
/// dark palette, where the dark grey bar would vanish into it).
QColor SpaceBarSurround(const QColor& capColour, const QColor& bar);

/// The colours of the space bar's cap: the palette as it is where its button colour sets
/// the bar off 3:1; else the cap drawn in SpaceBarSurround, its bevel in lighter shades
/// of it and never darker, so that every pixel around the bar sets it off 3:1.
QPalette SpaceBarPalette(const QPalette& palette, const QColor& bar);

}  // namespace t406
