#!/usr/bin/env bash
# The desktop entry and the metainfo name no address that nobody set: built without a
# homepage or a screenshot address, the metainfo leaves out <url> and <screenshots> and
# validates; made with both, it carries them and still validates.
#   check_metainfo.sh SOURCE_DIR BUILT_METAINFO APP_ID VERSION WORK_DIR
set -uo pipefail
source_dir=$1 built=$2 app_id=$3 version=$4 work=$5
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

desktop=$source_dir/packaging/$app_id.desktop
grep -qx 'Exec=t406 %f' "$desktop" || fail "the desktop entry starts t406 without a file: $(grep '^Exec=' "$desktop")"

for element in '<url' '<screenshots' '<screenshot ' 'https://' 'http://'; do
  ! grep -qF -- "$element" "$built" || fail "the metainfo built without addresses holds '$element'"
done
out=$(appstreamcli validate --no-net "$built" 2>&1) || fail "the metainfo without addresses: $out"

mkdir -p "$work"
given=$work/$app_id.metainfo.xml
cmake -DTEMPLATE="$source_dir/packaging/$app_id.metainfo.xml.in" -DOUTPUT="$given" \
  -DSCREENSHOT_PNG="$source_dir/docs/screenshot.png" -DPROJECT_VERSION="$version" \
  -DT406_HOMEPAGE=https://t406.test/ -DT406_SCREENSHOT_URL=https://t406.test/screenshot.png \
  -P "$source_dir/packaging/Metainfo.cmake" || fail "cannot make the metainfo with addresses"
grep -qF '<url type="homepage">https://t406.test/</url>' "$given" || fail "the homepage given is not in the metainfo"
size=$(file -b "$source_dir/docs/screenshot.png" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/width="\1" height="\2"/p')
grep -qF "<image type=\"source\" $size>https://t406.test/screenshot.png</image>" "$given" \
  || fail "the screenshot given is not in the metainfo with its size ($size)"
out=$(appstreamcli validate --no-net "$given" 2>&1) || fail "the metainfo with addresses: $out"
cmp -s <(grep -v -e '<url' -e 'screenshot' -e '</screenshot' -e '<caption' -e '<image' "$given") "$built" \
  || fail "the metainfo with addresses differs from the built one in more than them"

((failures == 0)) && echo "metainfo and desktop entry: no made-up address, Exec takes a file"
exit $((failures > 0))
