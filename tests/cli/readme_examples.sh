#!/usr/bin/env bash
# Runs the README's examples of t406-cli as written, after the README's own line that puts
# the built programs on the path (its build/release read as this build tree), and
# compares what each prints with what the README shows under it (blanks at the ends of
# lines aside, which a README cannot show). A shown record folded
# over lines and cut short with "..." must begin and end as shown.
#   readme_examples.sh README BUILD_DIR
set -uo pipefail
readme=$1 build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 ran=0

path_line=$(grep -m1 '^export PATH="$PWD/build/release/' "$readme") || { echo "FAIL: the README does not say how to put the tool on the path"; exit 1; }
path_line=${path_line//\$PWD\/build\/release/$build_dir}
eval "$path_line"
[[ $(command -v t406-cli) == "$build_dir/cli/t406-cli" ]] \
  || { echo "FAIL: after '$path_line' the shell finds t406-cli at '$(command -v t406-cli)', not the built one"; exit 1; }
# A build of the tool alone has no window.
if [[ -x $build_dir/console/window/t406 && $(command -v t406) != "$build_dir/console/window/t406" ]]; then
  echo "FAIL: after '$path_line' the shell finds t406 at '$(command -v t406)', not the built one"
  exit 1
fi

check() {  # command, expected output
  local command=$1 expected=$2 actual
  # A README cannot show blanks at the end of a line (a tape's last group leaves one).
  actual=$(cd "$work" && bash -c "$command" 2>&1 | sed 's/[[:space:]]*$//')
  ran=$((ran + 1))
  if [[ $expected == *" ..."* ]]; then
    local joined head tail
    joined=$(sed 's/^ //' <<<"$expected" | tr -d '\n')
    head=${joined%% ...*} tail=${joined#* ...}
    if [[ $actual == "$head"* && $actual == *"$tail" && $actual != *$'\n'* ]]; then echo "ok: $command"; return; fi
  elif [[ $actual == "$expected" ]]; then
    echo "ok: $command"
    return
  fi
  echo "FAIL: $command"
  echo "  README: ${expected//$'\n'/$'\n'          }"
  echo "  prints: ${actual//$'\n'/$'\n'          }"
  failures=$((failures + 1))
}

command="" expected="" in_block=0
while IFS= read -r line; do
  if [[ $line == '```sh' ]]; then in_block=1; continue; fi
  if [[ $line == '```' && $in_block == 1 ]]; then
    [[ -n $command ]] && check "$command" "$expected"
    command="" expected="" in_block=0
    continue
  fi
  ((in_block)) || continue
  if [[ $line == '$ '* ]]; then
    [[ -n $command ]] && check "$command" "$expected"
    command=${line#\$ }
    command=$(sed -E 's/[[:space:]]+# [^"]*$//' <<<"$command")
    expected=""
  elif [[ -n $command ]]; then
    expected+=${expected:+$'\n'}$line
  fi
done <"$readme"

((ran > 0)) || { echo "FAIL: no example found"; exit 1; }
echo "$ran examples run, $failures failed"
exit $((failures > 0))
