#!/usr/bin/env bash
# scripts/screenshots.sh still reaches every window and menu: one set at
# scale 1 into a temporary folder, each picture the size of its window.
#   screenshots_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1 build=$2
out=$(mktemp -d "${TMPDIR:-/tmp}/lanzhou-shots.XXXXXX")
trap 'rm -rf "$out"' EXIT
bash "$source_dir/scripts/screenshots.sh" --build "$build" --out "$out" --scale 1 || exit 1
expected="about-window figure-kind-window first-term-window formula-window last-term-window main-window
menu-functions menu-help message-box plane-figure-window progression-menu-window solid-figure-window
sum-window tray-menu tray-menu-hidden"
for name in $expected; do
    [ -s "$out/$name.png" ] || { echo "FAIL: no $name.png" >&2; exit 1; }
done
got=$(cd "$out" && ls *.png | sed 's/\.png$//' | sort | tr '\n' ' ')
[ "$got" = "$(tr ' \n' '\n\n' <<<"$expected" | grep . | sort | tr '\n' ' ')" ] || { echo "FAIL: unexpected files: $got" >&2; exit 1; }
# A window shot is the window with its frame: as wide as the window's outer
# width (the height depends on the window manager's title bar).
check_width() {
    local width
    width=$(identify -format '%w' "$out/$1.png")
    [ "$width" = "$2" ] || { echo "FAIL: $1.png is $width pixels wide, expected $2" >&2; exit 1; }
}
check_width main-window 261
check_width sum-window 236
check_width plane-figure-window 371
check_width about-window 329
echo "rendered: $got"
