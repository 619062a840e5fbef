#!/usr/bin/env bash
# Builds the .deb from an already built tree, unpacks it into a temporary root and checks
# that a desktop user gets every file, working programs, valid metadata and the runtime
# dependencies, one version and one maintainer throughout, and a clean lintian report:
#   check_deb.sh BUILD_DIR WORK_DIR APP_ID "ICON SIZES" VERSION RELEASE_DATE "MAINTAINER"
set -euo pipefail

build_dir=$1 work=$2 app_id=$3 icon_sizes=$4 version=$5 release_date=$6 maintainer=$7
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

rm -rf "$work" && mkdir -p "$work"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
shopt -s nullglob
debs=("$work"/out/t406_*.deb)
[[ ${#debs[@]} -eq 1 ]] || { echo "FAIL: expected one t406 .deb, found ${#debs[@]}"; exit 1; }
deb=${debs[0]}
pass "cpack made $(basename "$deb")"

root=$work/root
dpkg-deb -x "$deb" "$root"

share=$root/usr/share
expected=(
  usr/bin/t406
  usr/bin/t406-cli
  usr/share/man/man1/t406.1.gz
  usr/share/man/man1/t406-cli.1.gz
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/doc/t406/copyright
  usr/share/doc/t406/changelog.gz
  usr/share/doc/t406/screenshot.png
)
for size in $icon_sizes; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  [[ -f $root/$path ]] && pass "$path" || fail "$path is missing"
done

links=$(find "$root" -type l)
[[ -z $links ]] || fail "the package holds symbolic links: $links"

for exe in t406 t406-cli; do
  [[ -x $root/usr/bin/$exe ]] || fail "usr/bin/$exe is not executable"
done

for size in $icon_sizes; do
  png=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [[ -f $png ]] || continue
  file -b "$png" | grep -q "^PNG image data, $size x $size," \
    && pass "icon $size is $size x $size" || fail "icon $size is $(file -b "$png")"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$app_id.svg" 2>/dev/null \
  || fail "the scalable icon is no SVG"

desktop=$share/applications/$app_id.desktop
if [[ -f $desktop ]]; then
  out=$(desktop-file-validate "$desktop" 2>&1) && ! grep -qE 'error|warning' <<<"$out" \
    && pass "desktop-file-validate" || fail "desktop-file-validate: $out"
  grep -qx 'Name=Tolvan T406-8B' "$desktop" || fail "desktop entry is not named Tolvan T406-8B"
  grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry does not name the icon $app_id"
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [[ -n $exec_name && -x $root/usr/bin/$exec_name ]] \
    && pass "Exec=$exec_name is in usr/bin" || fail "Exec=$exec_name is not in usr/bin"
fi

metainfo=$share/metainfo/$app_id.metainfo.xml
if [[ -f $metainfo ]]; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) \
    && pass "appstreamcli validate" || fail "appstreamcli validate: $out"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $app_id.desktop"
fi

# Each page is dated, carries the version and points to the other.
declare -A other_page=([t406]=t406-cli [t406-cli]=t406)
for page in t406 t406-cli; do
  gz=$share/man/man1/$page.1.gz
  [[ -f $gz ]] || continue
  text=$(zcat "$gz")
  grep -q '^\.TH ' <<<"$text" && grep -q '^\.SH NAME' <<<"$text" && grep -q "^$page \\\\- " <<<"$text" \
    && pass "man page $page" || fail "man page $page lacks .TH, NAME or its name line"
  grep -qx "\.TH [A-Z0-9-]* 1 \"$release_date\" \"$page $version\" .*" <<<"$text" \
    && pass "man page $page is dated $release_date for $version" || fail "man page $page: $(grep '^\.TH' <<<"$text")"
  sed -n '/^\.SH SEE ALSO/,$p' <<<"$text" | grep -q "^\.BR ${other_page[$page]//-/\\\\-} (1)" \
    && pass "man page $page sees also ${other_page[$page]}" || fail "man page $page has no SEE ALSO ${other_page[$page]}(1)"
done

# One version and one maintainer: the control fields, the changelog, the metainfo, the tool.
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package version is $(dpkg-deb -f "$deb" Version), not $version"
[[ $(dpkg-deb -f "$deb" Maintainer) == "$maintainer" ]] || fail "Maintainer is $(dpkg-deb -f "$deb" Maintainer)"
changelog=$(zcat "$share/doc/t406/changelog.gz" 2>/dev/null || true)
head -n1 <<<"$changelog" | grep -q "^t406 ($version) " || fail "the changelog starts '$(head -n1 <<<"$changelog")'"
grep -q "^ -- $maintainer  " <<<"$changelog" && pass "the changelog is signed by $maintainer" \
  || fail "the changelog is not signed by $maintainer"
grep -q "<release version=\"$version\" date=\"$release_date\"" "$share/metainfo/$app_id.metainfo.xml" 2>/dev/null \
  || fail "the metainfo has no release $version of $release_date"
cli_version=$(timeout 20 "$root/usr/bin/t406-cli" --version 2>/dev/null | head -n1 || true)
[[ $cli_version == "t406-cli $version" ]] && pass "t406-cli --version: $cli_version" \
  || fail "t406-cli --version says '$cli_version'"
cmp -s "$share/doc/t406/screenshot.png" "$(dirname "$0")/../../docs/screenshot.png" \
  || fail "the packaged screenshot is not the README's picture"

# lintian: no error and no warning (its hints are shown, and do not fail the test).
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

grep -q 'MIT License' "$share/doc/t406/copyright" 2>/dev/null \
  && grep -q 'The T406 developers' "$share/doc/t406/copyright" \
  || fail "copyright is not the MIT licence of The T406 developers"

depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6core6 libqt6widgets6 qt6-qpa-plugins fonts-liberation fonts-dejavu-core; do
  grep -qE "(^|, )$dep( |,|$)" <<<"$depends" && pass "depends on $dep" || fail "Depends lacks $dep: $depends"
done
[[ $(dpkg-deb -f "$deb" Package) == t406 ]] || fail "the package is not named t406"

timeout 20 "$root/usr/bin/t406-cli" --help >/dev/null 2>&1 \
  && pass "the packaged t406-cli runs" || fail "the packaged t406-cli --help fails"
T406_QUIT_WHEN_SHOWN=1 QT_QPA_PLATFORM=offscreen timeout 30 "$root/usr/bin/t406" >/dev/null 2>&1 \
  && pass "the packaged t406 shows its window and quits" || fail "the packaged t406 does not start and quit"

if [[ $failures -ne 0 ]]; then
  echo "$failures check(s) failed"
  exit 1
fi
rm -rf "$work"
echo "the package is complete"
