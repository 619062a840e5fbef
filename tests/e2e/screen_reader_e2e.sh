#!/usr/bin/env bash
# The window through the screen-reader stack, as Orca reaches it: a private session bus
# (dbus-run-session) with the AT-SPI bus, the window on its own Xvfb with accessibility
# on, and a script that knows only accessible names (atspi_drive.py). It chooses
# "Encipher", sets reel 1 to type Б, side 2 and position Г, strikes HELLO by the caps'
# actions and reads the tape through AT-SPI, which must be what t406-cli prints for the
# same settings. Skips (exit 77) only where no X server can be started.
# Usage: screen_reader_e2e.sh PROGRAM T406_CLI OUTPUT_FOLDER
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"

(($# == 3)) || e2e_fail "usage: $0 PROGRAM T406_CLI OUTPUT_FOLDER"
program=$1
cli=$2
out=$3
mkdir -p "$out"
rm -f "$out"/e2e-*-screen-reader-*.png

readonly PYTHON=/usr/bin/python3

# Inside the session bus (the script runs itself again under dbus-run-session): the
# program with accessibility on, its window focused, the drive.
in_session() {
  E2E_XVFB_PID=""
  trap e2e_cleanup EXIT
  e2e_start_program "$program" "$out/screen-reader-program.log" XDG_RUNTIME_DIR="$runtime" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  local win
  win=$(e2e_find_window)
  e2e_focus "$win"
  e2e_screenshot "$out" screen-reader-start
  local status=0
  XDG_RUNTIME_DIR="$runtime" timeout 120 "$PYTHON" "$here/atspi_drive.py" "$expected" || status=1
  e2e_screenshot "$out" screen-reader-end
  return $status
}

if [[ ${E2E_IN_SESSION:-} == 1 ]]; then
  runtime=$E2E_RUNTIME
  expected=$E2E_EXPECTED
  in_session
  exit $?
fi

e2e_require_tools xdotool import dbus-run-session
"$PYTHON" -c 'import pyatspi' 2>/dev/null || e2e_fail "pyatspi is missing (scripts/bootstrap installs python3-pyatspi)"
expected=$("$cli" --mode encipher --reel 1:Б,А,2,А,А --pos ГААААААААА HELLO) || e2e_fail "t406-cli failed"
[[ -n $expected ]] || e2e_fail "t406-cli printed no tape"
e2e_log "t406-cli prints '$expected'"

runtime=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$runtime"' EXIT
e2e_start_xvfb "$out"
status=0
E2E_IN_SESSION=1 E2E_RUNTIME="$runtime" E2E_EXPECTED="$expected" XDG_RUNTIME_DIR="$runtime" \
  timeout 180 dbus-run-session -- bash "$0" "$program" "$cli" "$out" 2>"$out/screen-reader-session.log" || status=1
if grep -Eq 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$out/screen-reader-program.log" 2>/dev/null; then
  e2e_check_failed "the sanitizers reported errors:"
  cat "$out/screen-reader-program.log" >&2
  status=1
fi
((status == 0)) || { cat "$out/screen-reader-session.log" >&2; e2e_fail "the screen-reader run failed"; }
e2e_log "PASS"
