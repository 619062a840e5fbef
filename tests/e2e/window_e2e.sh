#!/usr/bin/env bash
# The real window on a real X display, driven as an operator drives it: mouse clicks on
# the selectors and the reset button, typing on PC keys under the US, Russian and Czech
# layouts, the tape read back through its own context menu and the clipboard, a held
# key, the PC key map by place and by letter, the usual shortcuts, a reel's two faces, and a
# key list given as FILE, chosen in its chooser.
# Screenshots of each step go to the output folder.
# A key put on the clipboard by another program is pasted through the tape's menu and a
# message typed against it.
# Usage: window_e2e.sh PROGRAM GEOMETRY_TOOL CLOSE_TOOL OUTPUT_FOLDER CLI
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"

(($# == 5)) || e2e_fail "usage: $0 PROGRAM GEOMETRY_TOOL CLOSE_TOOL OUTPUT_FOLDER CLI"
program=$1
geometry_tool=$2
close_tool=$3
out=$4
cli=$5
mkdir -p "$out"
rm -f "$out"/e2e-*.png

readonly TITLE="Tolvan T406-8B        version: 1.0.6"

# The PC keys of HELLO WORLD and of its cipher JNKZX E8L5U A (the keys J N K Y X E . L ;
# U , lie over those caps), as keysym:keycode for each layout. The key codes are the
# same in every layout: the caps follow the key positions, not the labels (under cz the
# key labelled Z is the one labelled Y under us).
declare -A PLAIN_KEYS=(
  [us]="h:43 e:26 l:46 l:46 o:32 space:65 w:25 o:32 r:27 l:46 d:40"
  [ru]="Cyrillic_er:43 Cyrillic_u:26 Cyrillic_de:46 Cyrillic_de:46 Cyrillic_shcha:32 space:65 Cyrillic_tse:25 Cyrillic_shcha:32 Cyrillic_ka:27 Cyrillic_de:46 Cyrillic_ve:40"
  [cz]="h:43 e:26 l:46 l:46 o:32 space:65 w:25 o:32 r:27 l:46 d:40"
)
declare -A CIPHER_KEYS=(
  [us]="j:44 n:57 k:45 y:29 x:53 e:26 period:60 l:46 semicolon:47 u:30 comma:59"
  [ru]="Cyrillic_o:44 Cyrillic_te:57 Cyrillic_el:45 Cyrillic_en:29 Cyrillic_che:53 Cyrillic_u:26 Cyrillic_yu:60 Cyrillic_de:46 Cyrillic_zhe:47 Cyrillic_ghe:30 Cyrillic_be:59"
  [cz]="j:44 n:57 k:45 z:29 x:53 e:26 period:60 l:46 uring:47 u:30 comma:59"
)
# The PC keys of "the quick brown fox jumps over the lazy dog": under cz the letters z and
# y lie on each other's keys, and by letter each still strikes its own cap.
readonly FOX_US="t:28 h:43 e:26 space:65 q:24 u:30 i:31 c:54 k:45 space:65 b:56 r:27 o:32 w:25 n:57 space:65 f:41 o:32 x:53 space:65 j:44 u:30 m:58 p:33 s:39 space:65 o:32 v:55 e:26 r:27 space:65 t:28 h:43 e:26 space:65 l:46 a:38 z:52 y:29 space:65 d:40 o:32 g:42"
declare -A LETTER_KEYS=(
  [us]="$FOX_US"
  [cz]="${FOX_US//z:52 y:29/z:29 y:52}"
  # Привет: by letter each Cyrillic letter strikes the cap whose lower-left legend it is,
  # which a Russian layout puts at the same place.
  [ru]="Cyrillic_pe:42 Cyrillic_er:43 Cyrillic_i:56 Cyrillic_ve:40 Cyrillic_ie:28 Cyrillic_te:57"
)
declare -A LETTER_TEXT=(
  [us]="THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG"
  [cz]="THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG"
  [ru]="GHBDTN"
)
# By place the same keys print what the caps at their places print.
declare -A PLACE_TEXT=(
  [us]="THE 2UICK BROWN FOX JUMPS OVER THE L7YZ DOG"
  [cz]="THE 2UICK BROWN FOX JUMPS OVER THE L7ZY DOG"
  [ru]="GHBDTN"
)
readonly PLAIN_TEXT="HELLO WORLD"
readonly CIPHER_TEXT="JNKZX E8L5U A"

declare -A AT=()
declare -A COLOUR=()
win=""
win_x=0
win_y=0

trap e2e_cleanup EXIT

load_geometry() {
  local name a b
  while read -r name a b; do
    if [[ $a == \#* ]]; then COLOUR[$name]=$a; else AT[$name]="$a $b"; fi
  done < <(XDG_RUNTIME_DIR="$runtime" timeout 60 "$geometry_tool") || true
  local need
  for need in btnInit10A Memo1 rgDeCodeMode.0 rgDeCodeMode.1 rgDeCodeMode.2 menu.Copy menu.SelectAll \
    menu.CopyKey menu.PasteKey \
    CipherReelView1.letter CipherReelView1.surface; do
    [[ -n ${AT[$need]:-} ]] || e2e_fail "the geometry tool gave no place for $need"
  done
}

click_at() {
  local name=$1 button=${2:-1}
  # shellcheck disable=SC2086
  e2e_click "$win" ${AT[$name]} "$button"
}

other_window() {
  local id
  for id in $(e2e_windows); do
    [[ $id != "$win" ]] && { echo "$id"; return 0; }
  done
  return 1
}

no_other_window() { ! other_window >/dev/null; }

# Opens the tape's context menu with a right click and clicks the item named.
tape_menu() {
  local item=$1 menu X Y WIDTH HEIGHT SCREEN WINDOW
  click_at Memo1 3
  e2e_wait_for 5 other_window >/dev/null || e2e_fail "the tape's context menu did not open"
  menu=$(other_window)
  eval "$(timeout 5 xdotool getwindowgeometry --shell "$menu")"
  read -r mx my <<<"${AT[menu.$item]}"
  timeout 5 xdotool mousemove $((X + mx)) $((Y + my)) click 1
  if ! e2e_wait_for 5 no_other_window; then
    timeout 5 xdotool key Escape
    e2e_fail "the tape menu's $item did nothing (is the tape empty?)"
  fi
}

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# Copies the tape as an operator would with the mouse (Select All, then Copy, from its
# context menu) and compares the clipboard with the expected text.
expect_tape() {
  local expected=$1 what=$2
  tape_menu SelectAll
  tape_menu Copy
  if e2e_wait_for 5 eval '[[ $(clipboard) == "$expected" ]]'; then
    e2e_log "ok: $what: the tape reads '$expected'"
  else
    e2e_check_failed "$what: the tape reads '$(clipboard)', expected '$expected'"
  fi
}

# Types keysym:keycode words after checking that each keysym lies on its key code.
type_keys() {
  local layout=$1 words=$2 pair syms=()
  # shellcheck disable=SC2086
  e2e_check_keys "$layout" $words
  for pair in $words; do syms+=("${pair%%:*}"); done
  e2e_keys "${syms[@]}"
}

rotor_phase() { click_at btnInit10A; }
choose_mode() { click_at "rgDeCodeMode.$1"; }  # 0 Plain text, 1 Decipher, 2 Encipher

# The TCP sockets that process pid listens on, one hex address:port a line. The link's
# server never listens in a normal run, so the program must have none.
listening_sockets() {
  local pid=$1 inodes
  inodes=$(find "/proc/$pid/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | sed 's/^socket:\[\(.*\)\]$/\1/')
  [[ -n $inodes ]] || return 0
  awk -v list="$inodes" 'BEGIN { n = split(list, a, "\n"); for (i = 1; i <= n; i++) want[a[i]] = 1 }
    FNR > 1 && $4 == "0A" && ($10 in want) { print $2 }' "/proc/$pid/net/tcp" "/proc/$pid/net/tcp6"
}

expect_no_listening_socket() {
  local when=$1 found
  found=$(listening_sockets "$E2E_APP_PID")
  if [[ -z $found ]]; then
    e2e_log "ok: $when: the program listens on no TCP port"
  else
    e2e_check_failed "$when: the program listens on $(echo $found)"
  fi
}

step_start() {
  e2e_start_xvfb "$out"
  e2e_start_program "$program" "$out/program.log" XDG_RUNTIME_DIR="$runtime"
  win=$(e2e_find_window)
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(timeout 5 xdotool getwindowgeometry --shell "$win")"
  win_x=$X
  win_y=$Y
  local title
  title=$(timeout 5 xdotool getwindowname "$win")
  [[ $title == "$TITLE" ]] || e2e_fail "the window title is '$title', expected '$TITLE'"
  e2e_log "ok: window $win at $win_x,$win_y titled '$title'"
  e2e_focus "$win"
  expect_no_listening_socket "after start-up"
  e2e_screenshot "$out" start
}

step_layout() {
  local layout=$1
  e2e_set_layout "$layout"
  e2e_focus "$win"
  rotor_phase
  choose_mode 2
  type_keys "$layout" "${PLAIN_KEYS[$layout]}"
  expect_tape "$CIPHER_TEXT" "$layout: Encipher HELLO WORLD"
  e2e_screenshot "$out" "$layout-encipher"
  rotor_phase
  choose_mode 1
  type_keys "$layout" "${CIPHER_KEYS[$layout]}"
  expect_tape "$PLAIN_TEXT" "$layout: Decipher $CIPHER_TEXT"
  e2e_screenshot "$out" "$layout-decipher"
}

# The PC key map both ways: by place (the default) and by letter (the tape's menu entry
# "PC Keys by Letter"), in "Plain text"; under cz, ě (on the key of the digit 2) names no
# cap and strikes nothing. By letter in "Encipher", the sentence gives what t406-cli gives.
step_key_maps() {
  local layout expected
  for layout in us cz ru; do
    e2e_set_layout "$layout"
    e2e_focus "$win"
    choose_mode 0
    rotor_phase
    type_keys "$layout" "${LETTER_KEYS[$layout]}"
    expect_tape "${PLACE_TEXT[$layout]}" "$layout: by place"
  done
  tape_menu PCKeysbyLetter
  for layout in us cz ru; do
    e2e_set_layout "$layout"
    e2e_focus "$win"
    choose_mode 0
    rotor_phase
    type_keys "$layout" "${LETTER_KEYS[$layout]}"
    [[ $layout == cz ]] && type_keys cz "ecaron:11"
    expect_tape "${LETTER_TEXT[$layout]}" "$layout: by letter"
    e2e_screenshot "$out" "$layout-by-letter"
  done
  e2e_set_layout us
  e2e_focus "$win"
  expected=$("$cli" "${LETTER_TEXT[us]}") || e2e_fail "t406-cli failed"
  choose_mode 2
  rotor_phase
  type_keys us "${LETTER_KEYS[us]}"
  expect_tape "$expected" "us: by letter in Encipher"
  tape_menu PCKeysbyLetter
  choose_mode 0
  rotor_phase
  type_keys us "${LETTER_KEYS[us]}"
  expect_tape "${PLACE_TEXT[us]}" "us: by place again"
}

# Ctrl+A and Ctrl+C copy the whole tape and strike nothing; Ctrl+Z undoes the last
# keystroke as Backspace does.
step_shortcuts() {
  e2e_set_layout us
  e2e_focus "$win"
  choose_mode 2
  rotor_phase
  type_keys us "${PLAIN_KEYS[us]}"
  e2e_keys ctrl+a ctrl+c
  if e2e_wait_for 5 eval '[[ $(clipboard) == "$CIPHER_TEXT" ]]'; then
    e2e_log "ok: Ctrl+A, Ctrl+C copied the tape"
  else
    e2e_check_failed "Ctrl+A, Ctrl+C gave '$(clipboard)', expected '$CIPHER_TEXT'"
  fi
  expect_tape "$CIPHER_TEXT" "the tape after Ctrl+A, Ctrl+C"
  e2e_keys ctrl+z
  expect_tape "${CIPHER_TEXT:0:12}" "the tape after Ctrl+Z"
  e2e_screenshot "$out" shortcuts
}

# A held key auto-repeats on the display, yet strikes once, at its release.
step_held_key() {
  e2e_set_layout us
  timeout 5 xset r on
  timeout 5 xset r rate 200 40
  choose_mode 0
  rotor_phase
  e2e_check_keys us h:43
  timeout 5 xdotool keydown h || e2e_fail "xdotool keydown failed"
  sleep 1.2
  timeout 5 xdotool keyup h || e2e_fail "xdotool keyup failed"
  expect_tape "H" "a held H"
  e2e_screenshot "$out" held-key
}

# Keys tapped with no pause each strike, and Backspace tapped as fast undoes one step a tap:
# Qt marks a release followed within 10 ms by a press of the same key as a repeat, where
# X11, with detectable auto-repeat, sends a held key's repeats as presses alone.
step_fast_taps() {
  local taps=() backspaces=()
  e2e_set_layout us
  choose_mode 0
  rotor_phase
  for _ in {1..40}; do taps+=(h); done
  for _ in {1..30}; do backspaces+=(BackSpace); done
  timeout 30 xdotool key --delay 0 "${taps[@]}" || e2e_fail "xdotool could not tap h"
  expect_tape "$(printf 'H%.0s' {1..40})" "40 H tapped with no pause"
  timeout 30 xdotool key --delay 0 "${backspaces[@]}" || e2e_fail "xdotool could not tap BackSpace"
  expect_tape "$(printf 'H%.0s' {1..10})" "30 Backspaces tapped with no pause"
  e2e_screenshot "$out" fast-taps
}

# The space bar right after "Rotor Phase AAAAA AAAAA" (which then has the focus) strikes
# the space cap once and does not press the button again.
step_space_after_reset() {
  choose_mode 0
  rotor_phase
  e2e_keys space
  expect_tape " " "a space after Rotor Phase"
  e2e_screenshot "$out" space-after-reset
}

# A right click on a reel's letter window shows its settings face; another right click on
# the same spot (now a settings box) shows the position face again.
step_reel_faces() {
  local sx sy
  read -r sx sy <<<"${AT[CipherReelView1.surface]}"
  sx=$((win_x + sx))
  sy=$((win_y + sy))
  local settings=${COLOUR[CipherReelView1.settingsColour]} position=${COLOUR[CipherReelView1.positionColour]}
  e2e_pixel_is "$sx" "$sy" "$position" || e2e_fail "reel 1 does not show its position face (pixel $(e2e_pixel "$sx" "$sy"))"
  click_at CipherReelView1.letter 3
  e2e_wait_for 5 e2e_pixel_is "$sx" "$sy" "$settings" ||
    e2e_fail "a right click on reel 1's letter window did not show the settings face (pixel $(e2e_pixel "$sx" "$sy"))"
  e2e_log "ok: reel 1 shows its settings face"
  e2e_screenshot "$out" reel-settings
  click_at CipherReelView1.letter 3
  e2e_wait_for 5 e2e_pixel_is "$sx" "$sy" "$position" ||
    e2e_fail "a second right click did not bring back the position face (pixel $(e2e_pixel "$sx" "$sy"))"
  e2e_log "ok: reel 1 shows its position face again"
  e2e_screenshot "$out" reel-position
}

# Another program (xclip) owns the clipboard with a key of t406-cli's list; Paste Key in
# the tape's menu sets the reels to it, Copy Key gives it back, and HELLO WORLD typed in
# "Encipher" prints what t406-cli prints with that key.
step_key_sheet() {
  local line key expected clip_pid
  line=$("$cli" --keygen 1 --seed 7) || e2e_fail "t406-cli --keygen failed"
  key=${line#*$'\t'}
  expected=$("$cli" --key "$key" HELLO WORLD) || e2e_fail "t406-cli --key failed"
  e2e_set_layout us
  e2e_focus "$win"
  choose_mode 0
  rotor_phase
  printf '%s' "$line" | timeout 60 xclip -quiet -selection clipboard -i 2>/dev/null &
  clip_pid=$!
  e2e_wait_for 5 eval '[[ $(clipboard) == "$line" ]]' || e2e_fail "xclip did not take the clipboard"
  tape_menu PasteKey
  e2e_end "$clip_pid"
  tape_menu CopyKey
  if e2e_wait_for 5 eval '[[ $(clipboard) == "$key" ]]'; then
    e2e_log "ok: the pasted key copies back as '$key'"
  else
    e2e_check_failed "Copy Key gave '$(clipboard)', expected '$key'"
  fi
  e2e_screenshot "$out" key-pasted
  choose_mode 2
  type_keys us "${PLAIN_KEYS[us]}"
  expect_tape "$expected" "HELLO WORLD enciphered with the pasted key"
  e2e_screenshot "$out" key-encipher
}

# A month's list of t406-cli given as FILE: the window opens with the chooser of its keys;
# 12 and Enter typed there apply key 12, and HELLO typed in "Encipher" prints what t406-cli
# prints with --key-file month.txt --key-number 12.
step_key_list() {
  local month=$runtime/month.txt expected chooser
  "$cli" --keygen 31 --seed 7 >"$month" || e2e_fail "t406-cli --keygen failed"
  expected=$("$cli" --key-file "$month" --key-number 12 HELLO) || e2e_fail "t406-cli --key-number failed"
  E2E_APP_ARGS=("$month")
  e2e_start_program "$program" "$out/program-list.log" XDG_RUNTIME_DIR="$runtime"
  E2E_APP_ARGS=()
  win=$(e2e_find_window)
  e2e_wait_for 10 eval 'timeout 5 xdotool search --onlyvisible --name "^Choose a Key$" >/dev/null' ||
    e2e_fail "t406 month.txt showed no chooser of the list's keys"
  chooser=$(timeout 5 xdotool search --onlyvisible --name "^Choose a Key$" | head -n1)
  win=$(timeout 5 xdotool search --onlyvisible --name "^$TITLE\$" | head -n1)
  [[ -n $win ]] || e2e_fail "the main window did not show beside the chooser"
  e2e_screenshot "$out" key-list-chooser
  e2e_set_layout us
  e2e_focus "$chooser"
  e2e_keys 1 2 Return
  e2e_wait_for 5 eval '! timeout 5 xdotool search --onlyvisible --name "^Choose a Key$" >/dev/null' ||
    e2e_fail "Enter did not close the chooser"
  e2e_focus "$win"
  choose_mode 2
  type_keys us "h:43 e:26 l:46 l:46 o:32"
  expect_tape "$expected" "key 12 of month.txt chosen, HELLO enciphered"
  e2e_screenshot "$out" key-list-hello
}

# Closes the window as a window manager's close button would; the program must end by
# itself with exit code 0 and without a sanitizer report.
step_close() {
  if [[ -z $close_tool ]]; then
    e2e_log "no close tool was built: the program is ended by its pid, without its exit checks"
    return 0
  fi
  "$close_tool" "$win" || e2e_fail "could not ask the window to close"
  e2e_wait_for 20 eval '! e2e_alive "$E2E_APP_PID"' || e2e_fail "the program did not end after its window was closed"
  wait "$E2E_APP_PID"
  local status=$?
  E2E_APP_PID=""
  if grep -Eq 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$out/program.log"; then
    cat "$out/program.log" >&2
    e2e_fail "the program reported a sanitizer error"
  fi
  ((status == 0)) || { cat "$out/program.log" >&2; e2e_fail "the program ended with exit code $status"; }
  e2e_log "ok: the program closed with exit code 0"
}

[[ -x $cli ]] || e2e_fail "no t406-cli at $cli"
e2e_require_tools xdotool xclip setxkbmap xset xmodmap xdpyinfo import timeout
runtime=$(mktemp -d)
load_geometry
step_start
for layout in us ru cz; do step_layout "$layout"; done
step_key_maps
step_shortcuts
step_held_key
step_fast_taps
step_space_after_reset
step_reel_faces
step_key_sheet
expect_no_listening_socket "after every step"
step_close
step_key_list
step_close
e2e_cleanup
rm -rf "$runtime"
((E2E_FAILED == 0)) || e2e_fail "$E2E_FAILED checks failed"
e2e_log "all steps passed"
