#pragma once

#include <QRect>
#include <array>

#include "Modes.h"

namespace t406::layout {

// The window's layout: every control's place and size in pixels, relative to its
// parent's client area, and its caption or text.

/// The outer size of the window, and the least client area that shows the whole page.
inline constexpr QSize kOuterSize{799, 723};
inline constexpr QSize kLeastClientSize{785, 689};

inline constexpr QRect kPageControl1{8, 8, 777, 681};
inline constexpr char kTabSheet3Caption[] = "Kódování/dekódování";
inline constexpr char kTabSheet1Caption[] = "Komunikace";

/// Reel n (1..10) stands at 16 + 60 (n - 1), 16.
inline constexpr QRect ReelPlace(int n) { return {16 + 60 * (n - 1), 16, 54, 170}; }

struct CaptionedControl {
  const char* name;
  const char* caption;
  QRect place;
};

/// The reel numbers above the reels; there is no Label3.
inline constexpr std::array<CaptionedControl, 10> kReelNumbers{{
    {"Label1", "1", {32, -3, 11, 20}},
    {"Label2", "2", {92, -3, 11, 20}},
    {"Label4", "3", {152, -3, 11, 20}},
    {"Label5", "4", {212, -3, 11, 20}},
    {"Label6", "5", {272, -3, 11, 20}},
    {"Label7", "6", {332, -3, 11, 20}},
    {"Label8", "7", {392, -3, 11, 20}},
    {"Label9", "8", {452, -3, 11, 20}},
    {"Label10", "9", {512, -3, 11, 20}},
    {"Label11", "10", {566, -3, 21, 20}},
}};

struct SelectorControl {
  const char* name;
  const char* caption;
  QRect place;
  std::array<const char*, 3> items;  ///< unused entries are null
  int itemIndex;                     ///< the item chosen at start
  int columns;
};

/// The five mode selectors, in the order the Tab key visits them.
inline constexpr std::array<SelectorControl, 5> kSelectors{{
    {"rgPrintingMode", "Printing Mode", {640, 8, 113, 73}, kPrintingModeItems, 0, 1},
    {"rgSpecialMode", "Special Mode", {360, 192, 201, 33}, kSpecialModeItems, 0, 2},
    {"rgDeCodeMode", "Ciphering Mode", {640, 101, 113, 76}, kDeCodeModeItems, 0, 1},
    {"rgGroups5Mode", "5-characters Groups", {16, 192, 137, 33}, kGroups5ModeItems, 1, 2},
    {"rgMode30_10", "Character Mode", {168, 192, 169, 33}, kMode30_10Items, 0, 2},
}};

inline constexpr CaptionedControl kBtnInit10A{"btnInit10A", "Rotor Phase AAAAA AAAAA", {588, 193, 166, 33}};
inline constexpr CaptionedControl kButton5{"Button5", "Button5", {688, 552, 73, 33}};
inline constexpr QRect kMemo1{16, 240, 737, 177};
inline constexpr QRect kShape1{72, 600, 33, 51};
inline constexpr CaptionedControl kLblCount{"lblCount", "000", {16, 608, 57, 36}};
inline constexpr CaptionedControl kLblCount5{"lblCount5", "0", {79, 608, 19, 36}};
inline constexpr char kLblCountHint[] = "The mouse click will reset the counter.";

/// The hidden page: the edits carry their text, the buttons their caption.
inline constexpr CaptionedControl kEdDestAddr{"edDestAddr", "127.0.0.1", {32, 24, 321, 21}};
inline constexpr CaptionedControl kEdChar{"edChar", "2", {32, 88, 49, 21}};
inline constexpr std::array<CaptionedControl, 3> kLinkButtons{{
    {"Button1", "Spojit", {392, 24, 105, 25}},
    {"Button2", "Test", {400, 96, 113, 41}},
    {"Button4", "Button4", {400, 176, 137, 41}},
}};

}  // namespace t406::layout
