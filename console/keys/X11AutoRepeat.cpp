#include "X11AutoRepeat.h"

#include <QGuiApplication>

#if T406_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace t406 {

void UseDetectableAutoRepeat() {
#if T406_HAVE_X11
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->display() == nullptr) return;
  Bool supported = False;
  XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
#endif
}

}  // namespace t406
