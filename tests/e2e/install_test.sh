#!/usr/bin/env bash
# cmake --install into a temporary DESTDIR: the program, the command-line front
# end, a valid desktop entry and AppStream metainfo that point at what is
# installed, the icon at every hicolor size; then the installed program itself
# starts on a private desktop and ends through Esc with exit code 0.
#   install_test.sh BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$1
stage=$(mktemp -d "${TMPDIR:-/tmp}/lanzhou-install.XXXXXX")
source "$here/session.sh"
trap 'session_stop; rm -rf "$stage"' EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR=$stage "${CMAKE:-cmake}" --install "$build" --prefix /usr >"$stage.log" 2>&1 || { cat "$stage.log"; fail "cmake --install failed"; }
rm -f "$stage.log"
root=$stage/usr

for program in lanzhou-math lanzhou-math-cli; do
    [ -x "$root/bin/$program" ] || fail "bin/$program is not installed"
    # The installed files must not reach back into the build tree.
    if readelf -d "$root/bin/$program" | grep -E 'RPATH|RUNPATH' | grep -q -F "$build"; then
        fail "bin/$program keeps a run path into the build tree"
    fi
done
[ "$("$root/bin/lanzhou-math-cli" sum 1 100 100)" = 5050 ] || fail "the installed lanzhou-math-cli does not compute"

desktop=$root/share/applications/lanzhou-math.desktop
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = lanzhou-math ] || fail "Exec is '$(entry Exec)'"
[ "$(entry Icon)" = lanzhou-math ] || fail "Icon is '$(entry Icon)'"
[ "$(entry Name)" = 岚舟数学工具集 ] || fail "Name is '$(entry Name)'"

metainfo=$(ls "$root"/share/metainfo/*.metainfo.xml 2>/dev/null)
[ "$(wc -w <<<"$metainfo")" -eq 1 ] || fail "expected one metainfo file, found: $metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
grep -q '<launchable type="desktop-id">lanzhou-math.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch lanzhou-math.desktop"
for binary in $(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo"); do
    [ -x "$root/bin/$binary" ] || fail "the metainfo provides $binary, which is not installed"
done

# Desktops ask for these sizes; each file must really be that size.
for size in 16 22 24 32 48 64 128 256; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/lanzhou-math.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    file -b "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
        fail "${size}x${size}/apps/lanzhou-math.png is $(file -b "$icon")"
done
[ -f "$root/share/icons/hicolor/scalable/apps/lanzhou-math.svg" ] || fail "no scalable icon"
[ -f "$root/share/doc/lanzhou-math/copyright" ] || fail "no copyright file"

session_start || exit 1
LANZHOU_E2E_PROGRAM=$root/bin/lanzhou-math
source "$here/drive.sh"
app_start
open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
wait_tray_icon >/dev/null || exit 1
keys Escape
app_wait_exit
echo "installed: $(cd "$stage" && find . -type f | sort | tr '\n' ' ')"
