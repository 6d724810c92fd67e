#!/usr/bin/env bash
# The Windows resource script compiles (with a cross windres, as no Windows
# build runs here) and carries the program icon and the version block.
#   windows_rc_test.sh RC_FILE VERSION
set -uo pipefail
rc=$1 version=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/lanzhou-rc.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
windres=$(command -v x86_64-w64-mingw32-windres) || fail "no x86_64-w64-mingw32-windres: install binutils-mingw-w64-x86-64"
# Compiled from elsewhere: the icon must be found relative to the script.
(cd "$work" && "$windres" --preprocessor=cpp -O res "$rc" -o lanzhou-math.res) || fail "windres cannot compile $rc"
"$windres" -J res -i "$work/lanzhou-math.res" -O rc >"$work/dump.rc" || fail "cannot read the compiled resources back"
grep -q 'RT_GROUP_ICON' "$work/dump.rc" || fail "no icon resource"
grep -q 'RT_ICON' "$work/dump.rc" || fail "no icon image"
# 32 x 32 at 32 bits: the BITMAPINFOHEADER starts 0x28, width 0x20, height 0x40 (image and mask).
grep -q -E '^ *0x28L *, *0x20L *, *0x40L *, *0x200001L' "$work/dump.rc" || fail "the icon image is not 32 x 32 at 32 bits"
grep -q -F "FILEVERSION ${version//./, }, 0" "$work/dump.rc" || fail "FILEVERSION is not $version"
grep -q -F 'VALUE "ProductName", L"\x5c9a\x821f\x6570\x5b66\x5de5\x5177\x96c6V1.0"' "$work/dump.rc" ||
    fail "ProductName is not 岚舟数学工具集V1.0"
echo "ok: $(grep -c RT_ICON "$work/dump.rc") icon image(s), version $version"
