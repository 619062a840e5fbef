#!/usr/bin/env bash
# Every line that t406-cli --trace prints is JSON that jq reads, the tape included:
#   trace_jq.sh T406_CLI
set -euo pipefail
cli=$1
command -v jq >/dev/null || { echo "FAIL: jq is missing (scripts/bootstrap installs it)"; exit 1; }
check() {
  local expected_lines=$1
  shift
  local parsed
  parsed=$("$cli" "$@" | jq -c .) || { echo "FAIL: jq cannot read every line of: t406-cli $*"; exit 1; }
  [[ $(wc -l <<<"$parsed") -eq $expected_lines ]] || { echo "FAIL: t406-cli $* gave $(wc -l <<<"$parsed") objects"; exit 1; }
  echo "ok: t406-cli $* | jq -c . reads $expected_lines objects; the last: $(tail -n1 <<<"$parsed" | cut -c1-60)"
}
check 12 --trace HELLO WORLD
check 12 --trace --json HELLO WORLD
check 11 --trace --digits --chars numerals 5834976201
check 11 --trace --chars numerals --print numbers 5834976201
