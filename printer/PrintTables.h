#pragma once

#include <array>

namespace t406 {

/// What the printer prints for each key index 0..30 in letter print: the letters by
/// which the keys are known, the space bar last; a terminating zero follows.
inline constexpr std::array<char, 32> LetterPrintTable = {
    'F', 'A', 'D', 'U', 'L', 'T', '5', 'P', 'B', 'R', 'K', 'V', 'Z', 'J', 'G', 'H',
    'C', 'N', 'E', '7', 'Q', 'W', 'X', 'I', 'O', 'S', 'M', '8', 'Y', '2', ' ', '\0'};

/// What the printer prints for each key index 0..30 in figure print, as
/// code-page-1250 bytes; a terminating zero follows.
inline constexpr std::array<unsigned char, 32> FigurePrintTable = {
    0xD8, 0xC4, 0xC8, 0x36, 0xCC, 0x34, 0x3D, 0x39, 0x22, 0x33, 0xD6, 0x3D, 0x35, 0xDC, 0x8E, 0x2B,
    0x3A, 0x2C, 0x32, 0x3D, 0x30, 0x31, 0x2F, 0x37, 0x38, 0x8A, 0x2E, 0x25, 0x2D, 0x2A, 0x20, 0x00};

/// The figure-shift key (lettered 7) and the letter-shift key (lettered 5) of mixed print.
inline constexpr int kFigureShiftKey = 19;
inline constexpr int kLetterShiftKey = 6;

}  // namespace t406
