#include "ReelLook.h"

#include "Fonts.h"

namespace t406 {
namespace {

// 16 points at 96 dots per inch, rounded down as the machine's font mapper does.
constexpr int kCourier16Pixels = 16 * 96 / 72;

}  // namespace

QFont ReelFont(bool bold) { return FaceFontPixels(Face::Courier, kCourier16Pixels, bold); }

}  // namespace t406
