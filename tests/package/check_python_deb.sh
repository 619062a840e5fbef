#!/usr/bin/env bash
# Builds the packages from an already built tree and checks python3-t406: the module and
# its stub where Debian's Python finds them, the licence and changelog, a description, a
# dependency on the Python it was built for, a clean lintian report, and the module
# unpacked into a temporary root importing and typing the worked example:
#   check_python_deb.sh BUILD_DIR WORK_DIR PYTHON VERSION "MAINTAINER"
set -euo pipefail

build_dir=$1 work=$2 python=$3 version=$4 maintainer=$5
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

rm -rf "$work" && mkdir -p "$work"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
shopt -s nullglob
debs=("$work"/out/python3-t406_*.deb)
[[ ${#debs[@]} -eq 1 ]] || { echo "FAIL: expected one python3-t406 .deb, found ${#debs[@]}"; exit 1; }
deb=${debs[0]}
pass "cpack made $(basename "$deb")"

root=$work/root
dpkg-deb -x "$deb" "$root"
suffix=$("$python" -c 'import sysconfig; print(sysconfig.get_config_var("EXT_SUFFIX"))')
site=usr/lib/python3/dist-packages
for path in "$site/t406$suffix" "$site/t406.pyi" usr/share/doc/python3-t406/copyright \
            usr/share/doc/python3-t406/changelog.gz; do
  [[ -f $root/$path ]] && pass "$path" || fail "$path is missing"
done
others=$(cd "$root" && find . -type f | grep -v -e "^\./$site/t406" -e '^\./usr/share/doc/python3-t406/' || true)
[[ -z $others ]] || fail "the package holds more: $others"

[[ $(dpkg-deb -f "$deb" Package) == python3-t406 ]] || fail "the package is not named python3-t406"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the version is $(dpkg-deb -f "$deb" Version), not $version"
[[ $(dpkg-deb -f "$deb" Maintainer) == "$maintainer" ]] || fail "Maintainer is $(dpkg-deb -f "$deb" Maintainer)"
[[ $(dpkg-deb -f "$deb" Section) == python ]] || fail "Section is $(dpkg-deb -f "$deb" Section)"
description=$(dpkg-deb -f "$deb" Description)
grep -q "Python module t406" <<<"$description" && pass "the description names the module" \
  || fail "the description is: $description"

# The Python the module was built for, and no other: its minor version and the next.
read -r major minor < <("$python" -c 'import sys; print(*sys.version_info[:2])')
depends=$(dpkg-deb -f "$deb" Depends)
for dep in "python3 (>= $major.$minor~)" "python3 (<< $major.$((minor + 1)))" python3-numpy libc6 libstdc++6; do
  grep -qF "$dep" <<<"$depends" && pass "depends on $dep" || fail "Depends lacks $dep: $depends"
done
grep -q -e 'qt6' -e 'fonts-' <<<"$depends" && fail "the module depends on the window's packages: $depends"

zcat "$root/usr/share/doc/python3-t406/changelog.gz" 2>/dev/null | head -n1 | grep -q "^t406 ($version) " \
  || fail "the changelog does not start with t406 ($version)"
grep -q 'MIT License' "$root/usr/share/doc/python3-t406/copyright" 2>/dev/null || fail "copyright is not the MIT licence"

if command -v lintian >/dev/null; then
  if lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1; then
    pass "lintian: no error or warning"
  else
    fail "lintian reports errors or warnings"
  fi
  grep -v 'root privileges' "$work/lintian.log" | sed 's/^/  lintian: /' || true
else
  fail "lintian is missing (scripts/bootstrap installs it)"
fi

# The unpacked module, not the build tree's, is the one imported.
# A sanitizer build names the runtimes to preload in T406_PYTHON_IMPORT_ENVIRONMENT.
read -r -a import_environment <<<"${T406_PYTHON_IMPORT_ENVIRONMENT:-}"
out=$(cd "$work" && env "${import_environment[@]}" PYTHONPATH=$root/$site PYTHONNOUSERSITE=1 "$python" -c \
  'import t406; assert t406.__file__.startswith("'"$root"'"), t406.__file__; print(t406.Session().type("HELLO WORLD"))' 2>&1) \
  && [[ $out == "JNKZX E8L5U A" ]] && pass "the packaged module types JNKZX E8L5U A" \
  || fail "the packaged module: $out"

if [[ $failures -ne 0 ]]; then
  echo "$failures check(s) failed"
  exit 1
fi
rm -rf "$work"
echo "the Python package is complete"
