#!/usr/bin/env bash
# The .deb dpkg-buildpackage made, first read here (its control fields, its
# contents, dependencies that cover every shared library its programs load),
# then installed on a clean system: a fresh copy of a minimal Debian 12
# (tests/packaging/debian_root.sh, made once and cached outside the checkout)
# installs it with its Depends from the archive, runs the command-line
# program and the --version of the GUI one with no display, starts the GUI on
# this test's private desktop and sees MainWindow, and purges it again (with
# the dependencies it brought), after which no file it added is left. The
# machine running the test never gets the package.
#   deb_test.sh PACKAGE_DIR VERSION DESKTOP_ID
# Exits 77 (skipped) for the clean-system part when not root (chroot needs it).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
package_dir=$1 version=$2 desktop_id=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/lanzhou-deb.XXXXXX")
cleanup() {
    session_stop
    clean_root_release && rm -rf "$work"
}
source "$here/session.sh"
source "$here/../packaging/debian_root.sh"
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

deb=$(ls "$package_dir"/lanzhou-math_*.deb 2>/dev/null)
[ "$(wc -w <<<"$deb")" -eq 1 ] || fail "expected one lanzhou-math .deb in $package_dir, found: $deb"
[ "$(basename "$deb")" = "lanzhou-math_${version}_$(dpkg --print-architecture).deb" ] || fail "unexpected file name $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lanzhou-math ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
depends=$(field Depends)
echo "Depends: $depends"
# The package names in Depends, alternatives included, one a line.
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g' | grep .)
for needed in libc6 libqt6widgets6 libqt6gui6 libqt6core6 fonts-arphic-uming; do
    grep -q -x -F "$needed" <<<"$depends_names" || fail "Depends lacks $needed"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/lanzhou-math ./usr/bin/lanzhou-math-cli ./usr/share/applications/$desktop_id.desktop \
    ./usr/share/icons/hicolor/48x48/apps/lanzhou-math.png ./usr/share/doc/lanzhou-math/copyright; do
    grep -q -x -F "$path" <<<"$contents" || fail "the package lacks $path"
done
grep -q '^./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$contents" || fail "the package lacks the metainfo"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the clean-system install needs root (chroot)"
    exit 77
fi

start=$SECONDS
clean_root_copy "$work/root" || fail "cannot make a fresh minimal Debian system"
root=$CLEAN_ROOT
echo "a fresh minimal system in $((SECONDS - start)) s"

# What the system holds, its package database and caches aside.
listing() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./run -o -path ./var/lib/dpkg \
        -o -path ./var/lib/apt -o -path ./var/cache -o -path ./var/log \) -prune -o -print | sort)
}
listing >"$work/before"

cp "$deb" "$root/tmp/" || fail "cannot copy the package into the system"
apt_install() {
    clean_root_run apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")" \
        >"$work/install.log" 2>&1
}
start=$SECONDS
if ! apt_install; then
    # The cached lists may name packages the mirror has replaced since.
    clean_root_run apt-get update -qq >>"$work/install.log" 2>&1
    apt_install || { cat "$work/install.log"; fail "apt-get install of the package failed on the clean system"; }
fi
echo "installed with $(grep -c '^Setting up ' "$work/install.log") packages in $((SECONDS - start)) s"

[ "$(clean_root_run lanzhou-math-cli sum 1 100 100)" = 5050 ] || fail "lanzhou-math-cli does not compute on the clean system"
clean_root_run lanzhou-math --version >"$work/version.txt" 2>&1 || { cat "$work/version.txt"; fail "lanzhou-math --version fails with no display"; }
grep -q "^lanzhou-math (岚舟数学工具集) ${version%%-*}$" "$work/version.txt" || fail "lanzhou-math --version says: $(cat "$work/version.txt")"

# The GUI on this test's desktop: the X socket and the session's folder are
# seen inside the copy at the same places.
session_start || exit 1
clean_root_mount /tmp/.X11-unix /tmp/.X11-unix --bind || exit 1
clean_root_mount "$SESSION_DIR" "$SESSION_DIR" --bind || exit 1
cat >"$work/program" <<PROGRAM
#!/bin/sh
exec chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$SESSION_DIR/runtime" \
    lanzhou-math "\$@"
PROGRAM
chmod 755 "$work/program"
LANZHOU_E2E_PROGRAM=$work/program
source "$here/drive.sh"
app_start
open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
keys Escape
app_wait_exit
umount "$root$SESSION_DIR" "$root/tmp/.X11-unix" || fail "cannot unmount the desktop from the system"
session_stop

start=$SECONDS
clean_root_run apt-get purge -y --autoremove lanzhou-math >"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log"; fail "apt-get purge failed"; }
rm -f "$root/tmp/$(basename "$deb")"
echo "purged in $((SECONDS - start)) s"
status=$(clean_root_run dpkg-query -W -f='${Status}' lanzhou-math 2>/dev/null)
[ -z "$status" ] || [ "$status" = "unknown ok not-installed" ] || fail "after purging, dpkg says: $status"
listing >"$work/after"
leftovers=$(comm -13 "$work/before" "$work/after")
[ -z "$leftovers" ] || fail "left on the system after purging:"$'\n'"$leftovers"
echo "installed, ran and purged $(basename "$deb") on a clean Debian 12; nothing left"
