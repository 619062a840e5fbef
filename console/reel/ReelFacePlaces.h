#pragma once

// Where a reel's face places its children, in pixels from the inside of its tile frame:
// the reel view lays itself out by these, and the page draws its reels by them. No Qt.

namespace t406::reelface {

inline constexpr int kRows = 7;  ///< letter windows, the reel's position in the middle one
inline constexpr int kMinWidth = 54;
inline constexpr int kBoxGap = 2;  ///< between two settings boxes
inline constexpr int kCipherViewWidth = 24;
inline constexpr int kPinLeft = 23;
inline constexpr int kPinWidth = 13;
inline constexpr int kPinHeight = 14;
inline constexpr int kUpDownLeft = 38;
/// What the up/down control leaves free to the face's right and bottom edges.
inline constexpr int kUpDownMargin = 3;
/// The tile frame around the face.
inline constexpr int kBevelWidth = 2;

}  // namespace t406::reelface
