/*
 * Switches detectable auto-repeat on for Qt's own X connection, since the setting is kept per
 * client, and reports the server's support.
 */
#include "X11AutoRepeat.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace t406 {

bool UseDetectableAutoRepeat() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->display() == nullptr) return false;
  Bool supported = False;
  XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
  return supported == True;
}

}  // namespace t406
