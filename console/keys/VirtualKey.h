#pragma once

#include <QtCore/qnamespace.h>

#include <cstdint>

class QKeyEvent;

namespace t406 {

/// The virtual-key code of the cap that a PC key strikes, or 0 for a key with no cap.
/// The physical key decides wherever the platform reports one, so that every keyboard
/// layout strikes the caps that lie under the US letter rows; only an event without a
/// native scan code (the offscreen platform) falls back to its Qt key.
std::uint16_t VirtualKeyFromEvent(const QKeyEvent& event);

/// The virtual-key code of the cap that a PC key strikes by letter: the cap that the
/// character it types names (CapStruckByLetter in the modes given), or 0.
std::uint16_t VirtualKeyByLetter(const QKeyEvent& event, int deCodeMode, int mode30_10);

/// The Qt key that names a key with Ctrl, Alt or Meta held as a command: its own when it
/// is a Latin letter, else the letter at its place on a US keyboard (so that Ctrl+C is
/// Ctrl+C under a Russian layout too), else its own.
int CommandKeyOf(const QKeyEvent& event);

/// The code for an X11 or Wayland key code (the evdev key code + 8), or 0.
std::uint16_t VirtualKeyFromNativeScanCode(quint32 nativeScanCode);

/// The code for a Qt key as a US layout produces it, with or without Shift; keys of the
/// numeric pad give 0.
std::uint16_t VirtualKeyFromQtKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace t406
