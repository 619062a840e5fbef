#include "KeyCapPlace.h"

namespace t406 {
namespace {

// The rows from the top: how many caps each holds, and where its first cap stands.
constexpr std::array<int, 4> kRowLength{11, 10, 9, 1};
constexpr std::array<int, 4> kRowLeft{15, 47, 80, 224};
constexpr std::array<int, 4> kRowTop{432, 488, 544, 600};
constexpr int kColumnPitch = 65;

}  // namespace

QRect CapPlace(const TKeyCap& cap) {
  int column = 0;
  while (KeyCaps()[column].tag != cap.tag) ++column;
  int row = 0;
  while (column >= kRowLength[row]) column -= kRowLength[row++];
  const int width = cap.face == CapFace::SpaceBar ? kSpaceBarWidth : kCapSize;
  return {kRowLeft[row] + kColumnPitch * column, kRowTop[row], width, kCapSize};
}

}  // namespace t406
