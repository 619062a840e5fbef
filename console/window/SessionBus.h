#pragma once

namespace t406 {

/// Keeps the program from starting a session bus where there is none. With neither
/// DBUS_SESSION_BUS_ADDRESS nor the user's bus socket ($XDG_RUNTIME_DIR/bus), libdbus
/// would autolaunch a dbus-daemon (through dbus-launch) that writes under the home
/// folder and outlives the program; this sets the address to "disabled:" instead.
/// A session that has a bus keeps it, and with it the accessibility bridge.
/// Call before the application object is created.
void KeepFromLaunchingSessionBus();

}  // namespace t406
