#!/usr/bin/env bash
# Builds the .deb from an already built tree, unpacks it into a temporary root and checks
# that a desktop user gets every file, working programs, valid metadata and the runtime
# dependencies: check_deb.sh BUILD_DIR WORK_DIR APP_ID "ICON SIZES"
set -euo pipefail

build_dir=$1 work=$2 app_id=$3 icon_sizes=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

rm -rf "$work" && mkdir -p "$work"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
shopt -s nullglob
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 ]] || { echo "FAIL: expected one .deb, found ${#debs[@]}"; exit 1; }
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

for page in t406 t406-cli; do
  gz=$share/man/man1/$page.1.gz
  [[ -f $gz ]] || continue
  text=$(zcat "$gz")
  grep -q '^\.TH ' <<<"$text" && grep -q '^\.SH NAME' <<<"$text" && grep -q "^$page \\\\- " <<<"$text" \
    && pass "man page $page" || fail "man page $page lacks .TH, NAME or its name line"
done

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
