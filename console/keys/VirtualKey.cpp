#include "VirtualKey.h"

#include <QKeyEvent>
#include <array>
#include <string_view>

#include "KeyCaps.h"
#include "KeyMaps.h"

namespace t406 {
namespace {

// X11 and Wayland report the kernel's evdev key code plus 8.
constexpr quint32 kEvdevOffset = 8;

// A run of physical keys on one US row: the evdev code of the first key and the
// characters its keys carry, left to right.
struct KeyRun {
  quint32 firstEvdev;
  std::string_view keys;
};

constexpr std::array<KeyRun, 4> kUsRows{{
    {16, "QWERTYUIOP["},
    {30, "ASDFGHJKL;"},
    {44, "ZXCVBNM,."},
    {57, " "},
}};

// The virtual-key code of a character of the US letter rows: letters and the space bar
// are their own code, the four punctuation keys have OEM codes.
constexpr std::uint16_t VirtualKeyOf(char key) {
  switch (key) {
    case '[':
      return 0xDB;
    case ';':
      return 0xBA;
    case ',':
      return 0xBC;
    case '.':
      return 0xBE;
    default:
      return static_cast<std::uint16_t>(key);
  }
}

// Shift on a US layout turns the four punctuation keys into these Qt keys.
std::uint16_t ShiftedPunctuation(int key) {
  switch (key) {
    case Qt::Key_BraceLeft:
      return VirtualKeyOf('[');
    case Qt::Key_Colon:
      return VirtualKeyOf(';');
    case Qt::Key_Less:
      return VirtualKeyOf(',');
    case Qt::Key_Greater:
      return VirtualKeyOf('.');
    default:
      return 0;
  }
}

}  // namespace

std::uint16_t VirtualKeyFromNativeScanCode(quint32 nativeScanCode) {
  if (nativeScanCode < kEvdevOffset) return 0;
  const quint32 evdev = nativeScanCode - kEvdevOffset;
  for (const KeyRun& run : kUsRows) {
    if (evdev >= run.firstEvdev && evdev < run.firstEvdev + run.keys.size()) {
      return VirtualKeyOf(run.keys[evdev - run.firstEvdev]);
    }
  }
  return 0;
}

std::uint16_t VirtualKeyFromQtKey(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers.testFlag(Qt::KeypadModifier)) return 0;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::uint16_t>(key);
  switch (key) {
    case Qt::Key_BracketLeft:
      return VirtualKeyOf('[');
    case Qt::Key_Semicolon:
      return VirtualKeyOf(';');
    case Qt::Key_Comma:
      return VirtualKeyOf(',');
    case Qt::Key_Period:
      return VirtualKeyOf('.');
    case Qt::Key_Space:
      return VirtualKeyOf(' ');
    default:
      return ShiftedPunctuation(key);
  }
}

std::uint16_t VirtualKeyByLetter(const QKeyEvent& event, int deCodeMode, int mode30_10) {
  if (event.modifiers().testFlag(Qt::KeypadModifier)) return 0;
  const QList<uint> characters = event.text().toUcs4();
  if (characters.size() != 1) return 0;
  const int key = CapStruckByLetter(static_cast<char32_t>(characters.front()), deCodeMode, mode30_10);
  return key < 0 ? 0 : CapOfKey(key).vk;
}

int CommandKeyOf(const QKeyEvent& event) {
  if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return event.key();
  const std::uint16_t vk = VirtualKeyFromNativeScanCode(event.nativeScanCode());
  if (vk >= 'A' && vk <= 'Z') return vk;
  return event.key();
}

std::uint16_t VirtualKeyFromEvent(const QKeyEvent& event) {
  if (event.nativeScanCode() != 0) return VirtualKeyFromNativeScanCode(event.nativeScanCode());
  return VirtualKeyFromQtKey(event.key(), event.modifiers());
}

}  // namespace t406
