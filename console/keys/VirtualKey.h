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

/// The code for an X11 or Wayland key code (the evdev key code + 8), or 0.
std::uint16_t VirtualKeyFromNativeScanCode(quint32 nativeScanCode);

/// The code for a Qt key as a US layout produces it, with or without Shift; keys of the
/// numeric pad give 0.
std::uint16_t VirtualKeyFromQtKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace t406
