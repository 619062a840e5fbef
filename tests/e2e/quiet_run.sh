#!/usr/bin/env bash
# The window on a bare X display as a user over ssh has it: no session bus, a fresh home
# folder. Used for a while (keys typed, the tape copied, a reel's settings shown) and
# closed, under strace. The program must start no process (libdbus would autolaunch a
# dbus-daemon through dbus-launch), write no file (the system libraries' own caches,
# such as fontconfig's, excepted) and leave nothing running. Then, with a session bus
# and accessibility on, the window must still be in the AT-SPI tree.
# Usage: quiet_run.sh PROGRAM GEOMETRY_TOOL CLOSE_TOOL OUTPUT_FOLDER
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"

(($# == 4)) || e2e_fail "usage: $0 PROGRAM GEOMETRY_TOOL CLOSE_TOOL OUTPUT_FOLDER"
program=$1
geometry_tool=$2
close_tool=$3
out=$4
mkdir -p "$out"

readonly TITLE_PATTERN='^Tolvan T406-8B'
# Caches that system libraries keep on their own account, under the home folder.
readonly LIBRARY_CACHES='\.cache/(fontconfig|mesa_shader_cache)'
# The system's own trees, where writing is no file of the user's.
readonly SYSTEM_TREES='/dev/|/proc/|/sys/'

app_pid=""
declare -A AT=()
work=$(mktemp -d)
cleanup() {
  [[ -n $app_pid ]] && e2e_end "$app_pid"
  e2e_cleanup
  rm -rf "$work"
}
trap cleanup EXIT

load_geometry() {
  local name a b
  while read -r name a b; do
    [[ $a == \#* ]] || AT[$name]="$a $b"
  done < <(XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen timeout 60 "$geometry_tool") || true
  for name in Memo1 menu.Copy menu.SelectAll CipherReelView1.letter; do
    [[ -n ${AT[$name]:-} ]] || e2e_fail "the geometry tool gave no place for $name"
  done
}

find_window() {
  local id
  e2e_wait_for 30 eval 'id=$(timeout 5 xdotool search --onlyvisible --name "$TITLE_PATTERN" 2>/dev/null | head -n1); [[ -n $id ]]' \
    || e2e_fail "no window titled Tolvan T406-8B appeared within 30 s"
  echo "$id"
}

# The window's popup (the tape's menu), once it is open.
popup_of() {
  local win=$1 id
  for id in $(timeout 5 xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    [[ $id != "$win" ]] && { echo "$id"; return 0; }
  done
  return 1
}

tape_menu() {
  local win=$1 item=$2 menu X Y WIDTH HEIGHT SCREEN WINDOW mx my
  # shellcheck disable=SC2086
  e2e_click "$win" ${AT[Memo1]} 3
  e2e_wait_for 10 popup_of "$win" >/dev/null || e2e_fail "the tape's context menu did not open"
  menu=$(popup_of "$win")
  eval "$(timeout 5 xdotool getwindowgeometry --shell "$menu")"
  read -r mx my <<<"${AT[menu.$item]}"
  timeout 5 xdotool mousemove $((X + mx)) $((Y + my)) click 1
  e2e_wait_for 10 eval '! popup_of "$win" >/dev/null' || e2e_fail "the tape menu's $item did not close the menu"
}

# Uses the window a little: types in "Plain text", copies the tape, shows a reel's
# settings and its letters again, then closes it as a window manager would.
use_and_close() {
  local win=$1
  e2e_focus "$win"
  e2e_keys h e l l o
  tape_menu "$win" SelectAll
  tape_menu "$win" Copy
  e2e_wait_for 10 eval '[[ $(timeout 5 xclip -o -selection clipboard 2>/dev/null) == HELLO ]]' \
    || e2e_check_failed "the tape copied as '$(timeout 5 xclip -o -selection clipboard 2>/dev/null)', expected HELLO"
  # shellcheck disable=SC2086
  e2e_click "$win" ${AT[CipherReelView1.letter]} 3
  sleep 0.5
  # shellcheck disable=SC2086
  e2e_click "$win" ${AT[CipherReelView1.letter]} 3
  e2e_screenshot "$out" quiet-run
  "$close_tool" "$win" || e2e_fail "could not ask the window to close"
}

# The calls of the traced processes that start a program or a process (threads are not
# processes), one a line, but for the program's own start (the first line of its trace).
started_processes() {
  local trace=$1 pid=$2
  cat "$trace".* | grep -E '^(execve|execveat|fork|vfork|clone|clone3)\(' | grep -v CLONE_THREAD |
    grep -vxF "$(head -n1 "$trace.$pid")"
}

# Successful calls that create, change or remove a file or folder, outside the system's
# trees and the libraries' caches. A path relative to a folder's descriptor is joined to
# the folder that strace -y shows.
written_files() {
  local trace=$1
  cat "$trace".* |
    grep -E '^(open|openat|openat2|creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|mknod|mknodat|chmod|fchmodat)\(' |
    awk '/^open/ && !/O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/ { next } / = -1 [A-Z]+/ { next } { print }' |
    awk -v skip="^($SYSTEM_TREES)|$LIBRARY_CACHES" '{
      path = ""
      if (match($0, /^[a-z0-9]+\([^,"]*<[^>]*>, "[^"]*"/)) {
        call = substr($0, 1, RLENGTH)
        dir = call; sub(/^[^<]*</, "", dir); sub(/>.*$/, "", dir)
        name = call; sub(/^[^"]*"/, "", name); sub(/"$/, "", name)
        path = (name ~ /^\//) ? name : dir "/" name
      } else if (match($0, /"[^"]*"/)) {
        path = substr($0, RSTART + 1, RLENGTH - 2)
      }
      if (path !~ skip) print
    }'
}

# Processes whose environment carries this run's home folder: what the run left running.
left_running() {
  local home=$1
  grep -lsz -- "^HOME=$home\$" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3
}

step_no_session_bus() {
  local home="$work/home" runtime="$work/runtime" trace="$work/trace"
  mkdir -p "$home" "$runtime" && chmod 700 "$runtime"
  env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER QT_QPA_PLATFORM=xcb \
    HOME="$home" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME= XDG_CACHE_HOME= XDG_DATA_HOME= \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -ff -qq -y -s 4096 -o "$trace" "$program" >"$out/quiet-run.log" 2>&1 &
  E2E_APP_PID=$!
  local win
  win=$(find_window)
  app_pid=$(timeout 5 xdotool getwindowpid "$win")
  e2e_log "window $win of pid $app_pid, traced by strace (pid $E2E_APP_PID), home $home"
  use_and_close "$win"
  e2e_wait_for 30 eval '! e2e_alive "$E2E_APP_PID"' || e2e_fail "the program did not end after its window was closed"
  wait "$E2E_APP_PID"
  local status=$? pid=$app_pid
  E2E_APP_PID=""
  app_pid=""
  ((status == 0)) || { cat "$out/quiet-run.log" >&2; e2e_fail "the program ended with exit code $status"; }

  local started written
  started=$(started_processes "$trace" "$pid")
  if [[ -z $started ]]; then
    e2e_log "ok: no session bus: the program started no process"
  else
    e2e_check_failed "no session bus: the program started processes: $started"
  fi
  written=$(written_files "$trace")
  if [[ -z $written ]]; then
    e2e_log "ok: no session bus: the program wrote no file"
  else
    e2e_check_failed "the program wrote files: $written"
  fi
  local files
  files=$(cd "$home" && find . -mindepth 1 | grep -vE "^\./(\.cache$|$LIBRARY_CACHES)" || true)
  [[ -z $files ]] && e2e_log "ok: the home folder holds nothing new" || e2e_check_failed "the home folder now holds: $files"
  local running
  running=$(left_running "$home")
  [[ -z $running ]] && e2e_log "ok: nothing of the run is left running" || e2e_check_failed "left running: pids $running"
}

# With a session bus and accessibility switched on, the window is in the AT-SPI tree.
step_session_bus() {
  local python=/usr/bin/python3
  command -v dbus-run-session >/dev/null || e2e_fail "dbus-run-session is missing (scripts/bootstrap installs it)"
  "$python" -c 'import pyatspi' 2>/dev/null || e2e_fail "pyatspi is missing (scripts/bootstrap installs python3-pyatspi)"
  local runtime="$work/runtime-bus" home="$work/home-bus"
  mkdir -p "$runtime" "$home" && chmod 700 "$runtime"
  local names
  names=$(env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb HOME="$home" \
    XDG_RUNTIME_DIR="$runtime" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    timeout 90 dbus-run-session -- bash "$here/a11y_names.sh" "$program" "$python" 2>"$out/session-bus.log")
  if grep -qx 'Tolvan T406-8B' <<<"$names"; then
    e2e_log "ok: with a session bus the window is in the AT-SPI tree"
  else
    cat "$out/session-bus.log" >&2
    e2e_check_failed "with a session bus the AT-SPI tree lists '$names', not Tolvan T406-8B"
  fi
}

e2e_require_tools xdotool xclip import timeout strace
load_geometry
e2e_start_xvfb "$out"
step_no_session_bus
step_session_bus
((E2E_FAILED == 0)) || e2e_fail "$E2E_FAILED checks failed"
e2e_log "all steps passed"
