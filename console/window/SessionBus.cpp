#include "SessionBus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

namespace t406 {

void KeepFromLaunchingSessionBus() {
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
  // Where libdbus looks when the address is unset, before it falls back to autolaunch.
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime + "/bus")).exists()) return;
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace t406
