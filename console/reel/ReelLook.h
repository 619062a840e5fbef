#pragma once

#include <QColor>
#include <QFont>

namespace t406 {

// Colours of a reel's face.
inline const QColor kReelPositionBackground{0xA7, 0xA5, 0xA5};
inline const QColor kReelSettingsBackground{0x6B, 0x69, 0x69};
inline const QColor kCentreWindowBackground{0xDC, 0xDC, 0xDC};
inline const QColor kWindowBackground{0xC5, 0xC3, 0xC3};
inline const QColor kLetterColour{0x00, 0x00, 0x00};
inline const QColor kTypeLetterColour{0xFF, 0x00, 0x00};
inline const QColor kPinFill{0xBB, 0xB9, 0xB9};
inline const QColor kPinOutline{0x9D, 0x9B, 0x9B};
inline const QColor kEqualShiftsColour{0xFF, 0xFF, 0xFF};
inline const QColor kUnequalShiftsColour{0xFF, 0x00, 0x00};

/// "Courier" at 16 points as the machine's 96-dpi face has it: 21 pixels high.
QFont ReelFont(bool bold = false);

/// How far a reel letter stands below the top of the place it is drawn in, so that the
/// tallest letter of the reel alphabet (Й with its breve) shows whole: the pixels by
/// which the letters reach above the font's ascent, measured from the font's metrics at
/// the scales 1 and 2 and at the screen's own, the largest of them.
int ReelLetterDrop(const QFont& font);

}  // namespace t406
