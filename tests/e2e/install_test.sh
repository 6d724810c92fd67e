#!/usr/bin/env bash
# cmake --install into a temporary DESTDIR under umasks 000, 002, 027 and
# 077: every directory 0755 and every file 0644 or 0755 all the same; the program, the command-line
# front end, a valid desktop entry named after the AppStream id and metainfo
# that point at what is installed, the icon at every hicolor size, the manual
# pages and the bash completion; then the installed program itself starts on a
# private desktop and ends through Esc with exit code 0.
#   install_test.sh BUILD_DIR APPSTREAM_ID
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$1 appstream_id=$2
stage=$(mktemp -d "${TMPDIR:-/tmp}/lanzhou-install.XXXXXX")
source "$here/session.sh"
trap 'session_stop; rm -rf "$stage"' EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The modes must come from the install rules, never from the installer's
# umask: one that lets everything through, and ones that would close folders
# to other users (CMake makes folders with mkdir, which the umask cuts down).
for mask in 000 002 027 077; do
    (umask $mask && DESTDIR=$stage/umask-$mask "${CMAKE:-cmake}" --install "$build" --prefix /usr) >"$stage.log" 2>&1 ||
        { cat "$stage.log"; fail "cmake --install failed under umask $mask"; }
    bad_modes=$(cd "$stage/umask-$mask" && find . \( \( -type d ! -perm 0755 \) -o \( -type f ! -perm 0644 ! -perm 0755 \) \) -printf '%m %p\n')
    [ -z "$bad_modes" ] || fail "installed under umask $mask with the wrong modes:"$'\n'"$bad_modes"
done
rm -f "$stage.log"
mv "$stage/umask-077" "$stage/dest"
root=$stage/dest/usr

for program in lanzhou-math lanzhou-math-cli; do
    [ -x "$root/bin/$program" ] || fail "bin/$program is not installed"
    # The installed files must not reach back into the build tree.
    if readelf -d "$root/bin/$program" | grep -E 'RPATH|RUNPATH' | grep -q -F "$build"; then
        fail "bin/$program keeps a run path into the build tree"
    fi
done
[ "$("$root/bin/lanzhou-math-cli" sum 1 100 100)" = 5050 ] || fail "the installed lanzhou-math-cli does not compute"
for program in lanzhou-math lanzhou-math-cli; do
    ! grep -q '\.comment' < <(readelf -S "$root/bin/$program") || fail "bin/$program keeps its .comment section"
done
# Answered with no display at all, as a command-line program would.
for option in --version --help; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$root/bin/lanzhou-math" $option 2>&1) ||
        fail "lanzhou-math $option exits $? without a display: $out"
    [ -n "$out" ] || fail "lanzhou-math $option prints nothing"
done
grep -q "^lanzhou-math (岚舟数学工具集) [0-9]" <<<"$(env -u DISPLAY "$root/bin/lanzhou-math" --version)" ||
    fail "lanzhou-math --version does not name the program and its version"

desktop=$root/share/applications/$appstream_id.desktop
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = lanzhou-math ] || fail "Exec is '$(entry Exec)'"
[ "$(entry Icon)" = lanzhou-math ] || fail "Icon is '$(entry Icon)'"
[ "$(entry Name)" = 岚舟数学工具集 ] || fail "Name is '$(entry Name)'"
# Docks match a window to its entry by WM_CLASS or app_id (see the session test below).
[ "$(entry StartupWMClass)" = "$appstream_id" ] || fail "StartupWMClass is '$(entry StartupWMClass)', not $appstream_id"

metainfo=$(ls "$root"/share/metainfo/*.metainfo.xml 2>/dev/null)
[ "$(wc -w <<<"$metainfo")" -eq 1 ] || fail "expected one metainfo file, found: $metainfo"
[ "$(basename "$metainfo")" = "$appstream_id.metainfo.xml" ] || fail "the metainfo is $(basename "$metainfo")"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
grep -q "<id>$appstream_id</id>" "$metainfo" || fail "the metainfo's id is not $appstream_id"
grep -q "<launchable type=\"desktop-id\">$appstream_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $appstream_id.desktop"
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
for path in share/doc/lanzhou-math/copyright share/doc/lanzhou-math/changelog.gz share/doc/lanzhou-math/NEWS.gz \
    share/man/man1/lanzhou-math.1.gz share/man/man1/lanzhou-math-cli.1.gz \
    share/bash-completion/completions/lanzhou-math-cli; do
    [ -f "$root/$path" ] || fail "no $path"
done

session_start || exit 1
LANZHOU_E2E_PROGRAM=$root/bin/lanzhou-math
source "$here/drive.sh"
app_start
main=$(open_window "^$MAIN_TITLE\$") || exit 1
wm_class=$(xprop -id "$main" WM_CLASS)
# The instance half is the entry's id (as StartupWMClass says); the class half
# stays the program's name, which AT-SPI also gives screen readers.
[ "$wm_class" = "WM_CLASS(STRING) = \"$appstream_id\", \"lanzhou-math\"" ] ||
    fail "the main window's $wm_class does not name the desktop entry's id $appstream_id"
wait_tray_icon >/dev/null || exit 1
keys Escape
app_wait_exit
echo "installed: $(cd "$stage/dest" && find . -type f | sort | tr '\n' ' ')"
