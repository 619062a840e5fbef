#!/usr/bin/env bash
# Each program's manual describes every option its --help lists, and renders without a
# warning; the window's page has a section for its keys and one for its menus.
#   check_man_pages.sh SOURCE_DIR T406 T406_CLI
set -uo pipefail
source_dir=$1 t406=$2 cli=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for program in "$t406" "$cli"; do
  name=$(basename "$program")
  page=$source_dir/packaging/$name.1.in
  [[ -f $page ]] || { fail "no page $page"; continue; }
  # The option lines of --help: "  -h, --help" or "      --mode WORD", the option first.
  options=$("$program" --help | sed -nE 's/^ +(-[a-zA-Z], )?(--[a-z][a-z-]*).*/\2/p' | sort -u)
  [[ -n $options ]] || fail "$name --help lists no option"
  for option in $options; do
    grep -qF -- "${option//-/\\-}" "$page" || fail "man $name does not describe $option"
  done
  warnings=$(preconv "$page" | groff -man -t -Tutf8 -ww -z 2>&1)
  [[ -z $warnings ]] || fail "man $name renders with warnings: $warnings"
done
for section in SYNOPSIS DESCRIPTION KEYS MENUS OPTIONS "EXIT STATUS" "SEE ALSO"; do
  grep -qx "\.SH $section" "$source_dir/packaging/t406.1.in" || fail "man t406 has no section $section"
done
((failures == 0)) && echo "both manuals describe every option of their --help"
exit $((failures > 0))
