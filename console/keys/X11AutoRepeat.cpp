#include "X11AutoRepeat.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace t406 {

void UseDetectableAutoRepeat() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->display() == nullptr) return;
  Bool supported = False;
  XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
}

}  // namespace t406
