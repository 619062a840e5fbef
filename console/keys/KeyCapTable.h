#pragma once

#include <QRect>
#include <array>
#include <cstdint>
#include <string_view>

namespace t406 {

/// The colour of a cap's square face.
enum class CapFace : std::uint8_t { White, LightCyan, SpaceBar };

/// How a cap's upper legends are laid out.
enum class UpperLegend : std::uint8_t {
  Quarters,  ///< one legend in each upper quarter
  Spanning,  ///< one black legend across the whole top (the two shift keys)
  SlantedN,  ///< the number sign, drawn as a slanted N, in the upper left quarter
};

/// One key cap of the keyboard: its name, key index, place, the PC key that strikes it
/// and the legends of its picture (UTF-8, empty where the cap has none).
struct TKeyCap {
  std::string_view name;  ///< the control name, sbtn_...
  int tag;                ///< the key index 0..30
  int row;                ///< 0..2 the letter rows from the top, 3 the space bar
  int column;             ///< from the left within the row
  std::uint16_t vk;       ///< the virtual-key code of its PC key
  std::string_view upperLeft;
  std::string_view upperRight;
  std::string_view lowerLeft;
  std::string_view lowerRightSmall;  ///< the small character before the large one
  std::string_view lowerRight;
  CapFace face;
  UpperLegend upper = UpperLegend::Quarters;
  bool blackLegends = false;    ///< all legends black instead of blue and red
  bool enabledInLayout = true;  ///< EnablePress as the stored layout gives it
};

inline constexpr int kCapSize = 45;
inline constexpr int kSpaceBarWidth = 281;

/// The place of a cap on its page: three staggered rows of 45 x 45 caps and the bar.
constexpr QRect CapPlace(const TKeyCap& cap) {
  constexpr std::array<int, 4> kRowLeft{15, 47, 80, 224};
  constexpr std::array<int, 4> kRowTop{432, 488, 544, 600};
  const int width = cap.row == 3 ? kSpaceBarWidth : kCapSize;
  return {kRowLeft[cap.row] + 65 * cap.column, kRowTop[cap.row], width, kCapSize};
}

/// The 31 caps, row by row from the top left.
const std::array<TKeyCap, 31>& KeyCaps();

/// The cap with that control name, or null.
const TKeyCap* FindCapByName(std::string_view name);

}  // namespace t406
