#!/usr/bin/env bash
# CPack's .deb: its control fields, its contents, dependencies that cover
# every shared library its programs load; then, as root, it is installed, the
# installed program starts on a private desktop and shows MainWindow, and the
# package is purged again.
#   deb_test.sh BUILD_DIR VERSION DESKTOP_ID
# Exits 77 (skipped) for the install part when not root or when lanzhou-math
# is installed already (a package this test did not install is left alone).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$1 version=$2 desktop_id=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/lanzhou-deb.XXXXXX")
installed_by_me=
cleanup() {
    session_stop
    if [ -n "$installed_by_me" ]; then
        dpkg_when_free "$work/purge.log" --purge lanzhou-math || cat "$work/purge.log" >&2
    fi
    rm -rf "$work"
}
source "$here/session.sh"
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# dpkg with its output in LOG; while another dpkg or apt run holds the lock
# (a package being installed on the same machine) it is tried again, for a
# minute at most.
dpkg_when_free() {
    local log=$1 tries=0
    shift
    until dpkg "$@" >"$log" 2>&1; do
        grep -q 'locked by another process' "$log" && [ $((tries += 1)) -le 30 ] || return 1
        sleep 2
    done
}

"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb 2>/dev/null)
[ "$(wc -w <<<"$deb")" -eq 1 ] || fail "expected one .deb, found: $deb"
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

# The package that installed a file; with merged /usr a file may be known
# under /lib or /usr/lib, as the link or the file it points to.
package_of() {
    local candidate
    for candidate in "$1" "$(readlink -f "$1")" "/usr$1" "${1#/usr}"; do
        dpkg -S "$candidate" 2>/dev/null | head -n1 | cut -d: -f1 | grep . && return 0
    done
    return 1
}

# On a clean system only what Depends names is there: every library the
# programs need must come from one of those packages.
dpkg-deb -x "$deb" "$work/root"
for program in lanzhou-math lanzhou-math-cli; do
    for library in $(readelf -d "$work/root/usr/bin/$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
        path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && /x86-64/ {print $NF; exit}')
        [ -n "$path" ] || fail "$program needs $library, which is not installed here"
        owner=$(package_of "$path")
        grep -q -x -F "$owner" <<<"$depends_names" ||
            fail "$program needs $library from $owner, which Depends does not name"
    done
done

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing the package needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' lanzhou-math 2>/dev/null | grep -q 'install ok installed'; then
    echo "SKIP: lanzhou-math is installed already; not replacing it"
    exit 77
fi
installed_by_me=yes
dpkg_when_free "$work/install.log" -i "$deb" || { cat "$work/install.log"; fail "dpkg -i failed"; }
[ -x /usr/bin/lanzhou-math ] || fail "/usr/bin/lanzhou-math missing after installing"

session_start || exit 1
LANZHOU_E2E_PROGRAM=/usr/bin/lanzhou-math
source "$here/drive.sh"
app_start
open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
keys Escape
app_wait_exit
session_stop

installed_by_me=
dpkg_when_free "$work/purge.log" --purge lanzhou-math || { cat "$work/purge.log"; fail "dpkg --purge failed"; }
[ ! -e /usr/bin/lanzhou-math ] || fail "/usr/bin/lanzhou-math is still there after purging"
[ ! -e "/usr/share/applications/$desktop_id.desktop" ] || fail "the desktop entry is still there after purging"
echo "installed, started and purged $(basename "$deb")"
