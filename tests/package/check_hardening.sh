#!/usr/bin/env bash
# Checks that each program carries the hardening a Debian package is expected to have:
# a position-independent executable, full RELRO (read-only relocations, bound at start),
# the stack protector and, where FORTIFY is given, the checked copies of _FORTIFY_SOURCE.
# check_hardening.sh FORTIFY|NOFORTIFY PROGRAM...
set -euo pipefail

fortify=$1
shift
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

for program in "$@"; do
  name=$(basename "$program")
  header=$(readelf -hW "$program")
  dynamic=$(readelf -dW "$program")
  segments=$(readelf -lW "$program")
  imports=$(readelf --dyn-syms -W "$program" | awk '$7 == "UND" {print $8}')

  grep -q 'Type: *DYN' <<<"$header" && grep -q 'FLAGS_1.*PIE' <<<"$dynamic" \
    && pass "$name is a position-independent executable" || fail "$name is not PIE"
  grep -q 'GNU_RELRO' <<<"$segments" && pass "$name has read-only relocations" || fail "$name has no GNU_RELRO"
  grep -Eq 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" && pass "$name binds at start" || fail "$name is not bound now"
  grep -q '^__stack_chk_fail' <<<"$imports" && pass "$name has the stack protector" \
    || fail "$name does not call __stack_chk_fail"
  if [[ $fortify == FORTIFY ]]; then
    checked=$(grep -Ec '^__[a-z_]+_chk(@|$)' <<<"$imports" || true)
    ((checked > 0)) && pass "$name uses $checked checked copies" || fail "$name uses no _chk function"
  fi
done

((failures == 0)) || { echo "$failures hardening check(s) failed"; exit 1; }
