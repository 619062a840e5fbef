#pragma once

#include <QFont>

namespace t406 {

/// The faces the machine's labels are drawn in, resolved to installed faces: Liberation
/// Sans for "MS Sans Serif" (narrow enough for the widths the layout was made for),
/// Liberation Mono for "Courier" and "Courier New", DejaVu as the fallback.
/// All carry the Cyrillic and central-European letters the reels and the tape show.
enum class Face { MsSansSerif, Courier, CourierNew };

/// The face at a height in pixels (character height, as the window's layout gives it).
QFont FaceFontPixels(Face face, int pixelSize, bool bold = false);

}  // namespace t406
