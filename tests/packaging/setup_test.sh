#!/usr/bin/env bash
# The setup script's installing, tried on a fresh copy of a minimal Debian 12
# (debian_root.sh) with stand-in lists: a Build-Depends of one package and one
# test-only package, a tools list of one more. It lists what it would install
# with the download size and installs nothing for that; the build group
# leaves the test-only package out; what it installs is marked automatic, so
# that apt autoremove takes all of it back; it adds no architecture; and it
# refuses, changing nothing, when apt would upgrade an installed package.
#   setup_test.sh SOURCE_DIR
# Exits 77 (skipped) when not root (chroot needs it).
set -uo pipefail
source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/lanzhou-setup.XXXXXX")
source "$source_dir/tests/packaging/debian_root.sh"
trap 'clean_root_release && rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the clean system needs root (chroot)"
    exit 77
fi
clean_root_copy "$work/root" || fail "cannot make a fresh minimal Debian system"
root=$CLEAN_ROOT

# A checkout with the real scripts and stand-in package lists.
mkdir -p "$root/src/scripts" "$root/src/debian"
cp "$source_dir/scripts/setup.sh" "$source_dir/scripts/build_log.sh" "$root/src/scripts/"
cat >"$root/src/debian/control" <<'CONTROL'
Source: stand-in
Build-Depends:
 hello,
 tree <!nocheck>,

Package: stand-in
Architecture: any
Description: none
CONTROL
cat >"$root/src/scripts/ci-tools.control" <<'CONTROL'
# a comment line, as the real list has
Package: stand-in-tools
Depends:
 time,
CONTROL
setup() { clean_root_run bash -c 'source /src/scripts/setup.sh && "$@"' setup "$@"; }
installed() { [ "$(clean_root_run dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]; }

listed=$(setup setup_package_list build) || fail "setup_package_list failed: $listed"
echo "$listed"
grep -q '^To install for build: 1 Debian packages, [0-9.]* MiB to download:$' <<<"$listed" ||
    fail "the list does not give the count and the download size"
grep -qw hello <<<"$listed" || fail "the build group does not list hello"
! grep -qw tree <<<"$listed" || fail "the build group lists the test-only package"
installed hello && fail "listing installed hello"

# An installed package that would change version: refused before anything is installed.
mkdir -p "$root/usr/local/bin"
cat >"$root/usr/local/bin/apt-get" <<'APT'
#!/bin/sh
# apt-get, but its simulation also plans an upgrade of an installed package.
case " $* " in
*" -s "*) /usr/bin/apt-get "$@"; echo "Inst libc6 [2.36-9] (2.36-99 Debian:12/stable [amd64])" ;;
*) exec /usr/bin/apt-get "$@" ;;
esac
APT
chmod 755 "$root/usr/local/bin/apt-get"
refused=$(setup setup_packages build test 2>&1) && fail "setup_packages went ahead with an upgrade planned: $refused"
grep -q 'Inst libc6 \[2.36-9\]' <<<"$refused" || fail "the refusal does not name the package: $refused"
installed hello && fail "hello was installed although the run was refused"
rm "$root/usr/local/bin/apt-get"

manual_before=$(clean_root_run apt-mark showmanual | sort)
out=$(setup setup_packages build test 2>&1) || fail "setup_packages failed: $out"
# (Read whole first: grep -q on a pipe would end apt-mark early, and pipefail fail it.)
automatic=$(clean_root_run apt-mark showauto)
for package in hello tree time; do
    installed "$package" || fail "setup_packages did not install $package"
    grep -qx "$package" <<<"$automatic" || fail "$package is not marked automatic"
done
[ "$(clean_root_run apt-mark showmanual | sort)" = "$manual_before" ] || fail "setup_packages marked packages as manual"
[ -z "$(clean_root_run dpkg --print-foreign-architectures)" ] || fail "setup_packages added an architecture"
again=$(setup setup_packages build test 2>&1) || fail "a second run failed: $again"
! grep -q 'To install' <<<"$again" || fail "a second run would install again: $again"

clean_root_run apt-get autoremove -y >"$work/autoremove.log" 2>&1 || { cat "$work/autoremove.log"; fail "apt-get autoremove failed"; }
for package in hello tree time; do
    installed "$package" && fail "apt-get autoremove left $package"
done
echo "listed, refused an upgrade, installed as automatic and autoremoved: hello, tree, time"
