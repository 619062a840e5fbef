# shellcheck shell=bash
# An X session of its own for one end-to-end run: an Xvfb on a free display, the program
# under test on it, and the operator's hands (xdotool) and eyes (xclip, import). Every
# wait is bounded, and every process started here is ended by its own pid.

readonly E2E_SKIP=77
E2E_XVFB_PID=""
E2E_APP_PID=""
E2E_DISPLAY=""
E2E_STEP=0
E2E_FAILED=0

e2e_log() { printf 'e2e: %s\n' "$*"; }

# A fault of the harness or of the program that leaves nothing further to test.
e2e_fail() {
  printf 'e2e: FAIL: %s\n' "$*" >&2
  exit 1
}

# A check that failed; the steps after it still run.
e2e_check_failed() {
  printf 'e2e: FAIL: %s\n' "$*" >&2
  E2E_FAILED=$((E2E_FAILED + 1))
}

# Polls a command every 0.1 s until it succeeds or the seconds run out.
e2e_wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

e2e_alive() { [[ -n $1 ]] && kill -0 "$1" 2>/dev/null; }

# Ends one process we started: TERM, a bounded wait, then KILL; reaps it.
e2e_end() {
  local pid=$1
  e2e_alive "$pid" || { wait "$pid" 2>/dev/null; return 0; }
  kill -TERM "$pid" 2>/dev/null
  e2e_wait_for 5 eval "! kill -0 $pid 2>/dev/null" || kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

e2e_cleanup() {
  [[ -n $E2E_APP_PID ]] && e2e_end "$E2E_APP_PID"
  [[ -n $E2E_XVFB_PID ]] && e2e_end "$E2E_XVFB_PID"
  E2E_APP_PID=""
  E2E_XVFB_PID=""
}

e2e_require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is missing (scripts/bootstrap installs it)"
  done
}

# Starts Xvfb with -noreset (without it the server resets its keymap whenever its last
# client leaves, and a later setxkbmap silently stays US) on a display it picks itself.
# Skips the test when no X server can be started here.
e2e_start_xvfb() {
  local out=$1
  command -v Xvfb >/dev/null || { e2e_log "SKIP: Xvfb is not installed, no X server can be started"; exit $E2E_SKIP; }
  : >"$out/xvfb.display"
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$out/xvfb.display" >"$out/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  if ! e2e_wait_for 15 grep -q '^[0-9]' "$out/xvfb.display"; then
    e2e_log "SKIP: no X server could be started here:"
    cat "$out/xvfb.log"
    e2e_cleanup
    exit $E2E_SKIP
  fi
  E2E_DISPLAY=":$(head -n1 "$out/xvfb.display")"
  export DISPLAY=$E2E_DISPLAY
  e2e_wait_for 10 xdpyinfo >/dev/null 2>&1 || e2e_fail "the display $DISPLAY does not answer"
  e2e_log "Xvfb (pid $E2E_XVFB_PID) on $DISPLAY"
}

# Starts the program on the display with the xcb platform; environment in "$@".
# The arguments the program is started with (none unless a step sets them).
E2E_APP_ARGS=()

e2e_start_program() {
  local program=$1 log=$2
  shift 2
  env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" "$program" "${E2E_APP_ARGS[@]}" >"$log" 2>&1 &
  E2E_APP_PID=$!
  e2e_log "program (pid $E2E_APP_PID): $program"
}

# The visible top-level windows of the program, one id a line.
e2e_windows() { timeout 5 xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null; }

# Finds the program's main window by its pid; prints its id.
e2e_find_window() {
  local id=""
  local tries=150
  while ((tries-- > 0)); do
    e2e_alive "$E2E_APP_PID" || e2e_fail "the program ended before it showed a window"
    id=$(e2e_windows | head -n1)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  e2e_fail "no window of the program appeared within 15 s"
}

# Gives the window the keyboard focus (there is no window manager to do it).
e2e_focus() {
  local window=$1
  timeout 5 xdotool windowfocus "$window"
  e2e_wait_for 5 eval '[[ $(timeout 5 xdotool getwindowfocus) == '"$window"' ]]' || e2e_fail "the window did not take the focus"
}

# Clicks button (1 left, 3 right) at x y of the window.
e2e_click() {
  local window=$1 x=$2 y=$3 button=${4:-1}
  timeout 5 xdotool mousemove --window "$window" "$x" "$y" click "$button" || e2e_fail "xdotool could not click at $x $y"
}

e2e_keys() { timeout 30 xdotool key --delay 40 "$@" || e2e_fail "xdotool could not type $*"; }

e2e_screenshot() {
  local out=$1 name=$2
  E2E_STEP=$((E2E_STEP + 1))
  local file
  file=$(printf '%s/e2e-%02d-%s.png' "$out" "$E2E_STEP" "$name")
  timeout 20 import -window root "$file" || e2e_fail "import could not take $file"
  e2e_log "screenshot $file"
}

# The colour of one screen pixel as #rrggbb.
e2e_pixel() {
  local x=$1 y=$2
  timeout 10 import -window root -crop "1x1+$x+$y" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr 'A-F' 'a-f'
}

e2e_pixel_is() { [[ $(e2e_pixel "$1" "$2") == "$3" ]]; }

# The layout in force, as setxkbmap reports it.
e2e_layout() { timeout 5 setxkbmap -query | awk '/^layout:/ { print $2 }'; }

e2e_set_layout() {
  local layout=$1
  timeout 10 setxkbmap "$layout" || e2e_fail "setxkbmap $layout failed"
  e2e_wait_for 5 eval '[[ $(e2e_layout) == '"$layout"' ]]' || e2e_fail "the layout stayed $(e2e_layout), not $layout"
}

# The key code that carries keysym on its first level in the current keymap, or nothing.
e2e_keycode_of() {
  timeout 5 xmodmap -pke | awk -v sym="$1" '$4 == sym { print $2; exit }'
}

# Fails unless each keysym lies on the key code given for it ("keysym:code" words): a
# keysym the layout lacks would be sent on a spare key code and test nothing.
e2e_check_keys() {
  local layout=$1 pair sym code found
  shift
  for pair in "$@"; do
    sym=${pair%%:*}
    code=${pair##*:}
    found=$(e2e_keycode_of "$sym")
    [[ $found == "$code" ]] || e2e_fail "layout $layout: $sym is on key code '${found}', expected $code"
  done
}
