#pragma once

#include <QString>
#include <Qt>
#include <array>

namespace t406::monkey {

// What the operator knows of the machine, written down here once more so that the run
// judges the window by the machine's own description, not by the window's tables.

/// The key index (0..30) of the cap each PC key strikes, with its Qt key on a US layout.
struct CapKey {
  int tag;
  Qt::Key key;
};
// clang-format off
inline constexpr std::array<CapKey, 31> kCapKeys{{
    {29, Qt::Key_Q}, {21, Qt::Key_W}, {18, Qt::Key_E}, {9, Qt::Key_R}, {5, Qt::Key_T}, {12, Qt::Key_Y},
    {3, Qt::Key_U}, {23, Qt::Key_I}, {24, Qt::Key_O}, {7, Qt::Key_P}, {20, Qt::Key_BracketLeft},
    {19, Qt::Key_A}, {25, Qt::Key_S}, {2, Qt::Key_D}, {0, Qt::Key_F}, {14, Qt::Key_G}, {15, Qt::Key_H},
    {13, Qt::Key_J}, {10, Qt::Key_K}, {4, Qt::Key_L}, {6, Qt::Key_Semicolon},
    {28, Qt::Key_Z}, {22, Qt::Key_X}, {16, Qt::Key_C}, {11, Qt::Key_V}, {8, Qt::Key_B}, {17, Qt::Key_N},
    {26, Qt::Key_M}, {1, Qt::Key_Comma}, {27, Qt::Key_Period},
    {30, Qt::Key_Space},
}};
// clang-format on

/// PC keys that strike no cap.
inline constexpr std::array kUnmappedKeys{
    Qt::Key_0,          Qt::Key_1,         Qt::Key_2,         Qt::Key_5,     Qt::Key_9,     Qt::Key_Return,
    Qt::Key_Enter,      Qt::Key_Backspace, Qt::Key_Escape,    Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,
    Qt::Key_Down,       Qt::Key_PageUp,    Qt::Key_PageDown,  Qt::Key_Home,  Qt::Key_End,   Qt::Key_Insert,
    Qt::Key_Delete,     Qt::Key_F1,        Qt::Key_F5,        Qt::Key_Minus, Qt::Key_Equal, Qt::Key_BracketRight,
    Qt::Key_Apostrophe, Qt::Key_Slash,     Qt::Key_Backslash,
};

/// Whether the cap with key index tag is live in enable row 0..3.
constexpr bool LiveInRow(int row, int tag) {
  switch (row) {
    case 1:
      return tag != 29;
    case 2:
      return tag != 30;
    case 3:
      for (int live : {0, 1, 3, 12, 14, 15, 17, 18, 20, 23}) {
        if (tag == live) return true;
      }
      return false;
    default:
      return true;
  }
}

/// The reel letter of position (or type, or shift) i.
inline QString ReelLetter(int i) { return QString(QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЫЬЮЯЙ").at(i)); }

}  // namespace t406::monkey
