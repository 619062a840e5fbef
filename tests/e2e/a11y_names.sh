#!/usr/bin/env bash
# Inside a session bus (dbus-run-session): switches accessibility on as a screen reader
# does, starts the program and prints the names of the applications in the AT-SPI tree
# once the program's window is among them (or after 20 s). Ends the program it started.
# Usage: a11y_names.sh PROGRAM PYTHON
set -uo pipefail
program=$1 python=$2

timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
  { echo "a11y_names: cannot switch accessibility on" >&2; exit 1; }
"$program" >&2 &
pid=$!
names=""
for _ in $(seq 40); do
  names=$(timeout 10 "$python" -c '
import pyatspi
desktop = pyatspi.Registry.getDesktop(0)
for i in range(desktop.childCount):
    print(desktop.getChildAtIndex(i).name)' 2>/dev/null)
  grep -qx 'Tolvan T406-8B' <<<"$names" && break
  sleep 0.5
done
echo "$names"
kill -TERM "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
