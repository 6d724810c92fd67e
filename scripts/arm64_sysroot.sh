#!/usr/bin/env bash
# Makes a 64-bit ARM Debian sysroot for the cross build: the arm64 packages
# the build and its tests need (Qt's base with its platform plug-ins,
# GoogleTest, GoogleMock, MPFR) and everything they depend on, fetched with
# apt-get download and unpacked with dpkg-deb -x. The dependency closure comes
# from the packages' own metadata, resolved by apt against an empty package
# database. Nothing of the machine's apt or dpkg set-up is used or changed:
# sources, lists, cache, status and architecture are all private.
# The sysroot lives in a cache outside the checkout, keyed by the packages'
# names and versions, and is reused when present. Prints its path last.
#   arm64_sysroot.sh         make when missing, print the path
#   LANZHOU_CACHE            cache root (default ${XDG_CACHE_HOME:-~/.cache}/lanzhou-math)
set -euo pipefail
cache=${LANZHOU_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lanzhou-math}
arch=arm64

# What the build compiles against and links, and what the tests start: the C
# and C++ libraries' headers (the cross compiler looks for them in the
# sysroot), the platform plug-ins (xcb for the desktop, offscreen for the GUI
# tests) and Qt's translations, which the program embeds.
wanted=(libc6-dev libstdc++-12-dev qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
    libgl-dev libgtest-dev libgmock-dev libmpfr-dev)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
apt_private=(-o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=$work/none"
    -o "Dir::Etc::Preferences=$work/none/preferences" -o "Dir::Etc::PreferencesParts=$work/none"
    -o "Dir::State=$work/state" -o "Dir::State::Lists=$work/lists" -o "Dir::State::status=$work/status"
    -o "Dir::Cache=$work/apt-cache" -o Debug::NoLocking=1
    -o "APT::Architecture=$arch" -o "APT::Architectures=$arch"
    -o APT::Install-Recommends=false -o APT::Sandbox::User=root)
mkdir -p "$work/lists/partial" "$work/none" "$work/state" "$work/apt-cache/archives/partial" "$work/debs"
: >"$work/status"
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
cat >"$work/sources.list" <<EOF
deb [arch=$arch signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main
deb [arch=$arch signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite-updates main
deb [arch=$arch signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $suite-security main
EOF

apt-get "${apt_private[@]}" -qq update
# With nothing installed, the simulated install names the whole closure, each
# package with the version it would take ("Inst NAME (VERSION SUITE [ARCH])").
apt-get "${apt_private[@]}" -s install "${wanted[@]}" >"$work/plan" ||
    { cat "$work/plan" >&2; echo "arm64_sysroot: the packages cannot be resolved" >&2; exit 1; }
sed -n 's/^Inst \([^ ]*\) (\([^ ]*\) .*\[\([a-z0-9]*\)\].*/\1:\3=\2/p' "$work/plan" | sort >"$work/closure"
[ -s "$work/closure" ] || { echo "arm64_sysroot: empty dependency closure" >&2; exit 1; }
# The key follows the packages and this script, which shapes what is made of them.
key=$(cat "$work/closure" "${BASH_SOURCE[0]}" | sha256sum | cut -c1-16)
sysroot="$cache/arm64-sysroot/$key"
if [ -f "$sysroot/.complete" ]; then
    echo "$sysroot"
    exit 0
fi

echo "Making the arm64 sysroot $sysroot from $(wc -l <"$work/closure") packages (once; reused afterwards)" >&2
# apt checks every file against the signed index.
(cd "$work/debs" && xargs -a "$work/closure" apt-get "${apt_private[@]}" -qq download)
# Unpacked beside its place and moved there whole, so a run that is cut short
# or runs at the same time as another never leaves half a sysroot.
mkdir -p "$(dirname "$sysroot")"
partial=$(mktemp -d "$sysroot.partial.XXXXXX")
trap 'rm -rf "$work" "$partial"' EXIT
for deb in "$work/debs"/*.deb; do
    dpkg-deb -x "$deb" "$partial"
done

# Debian's usrmerge layout: the loader the binaries name (/lib/ld-linux-aarch64.so.1)
# and the libraries' old places lead into /usr.
for dir in lib bin sbin; do
    [ -e "$partial/$dir" ] || ln -s "usr/$dir" "$partial/$dir"
done
# Links that point at an absolute path would leave the sysroot (the linker
# and the emulator would follow them into the build machine): made relative.
find "$partial" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$partial$target")" "$link"
done
# The fonts are the desktop's, as on an arm64 desktop: without a fonts folder
# of its own the emulator shows the programs the build machine's.
rm -rf "$partial/usr/share/fonts"
cp "$work/closure" "$partial/.packages"
date -u +%FT%TZ >"$partial/.complete"
chmod 755 "$partial"
# A sysroot another run finished first is as good; a stale unfinished one goes.
[ -f "$sysroot/.complete" ] || { rm -rf "$sysroot"; mv -T "$partial" "$sysroot" 2>/dev/null || true; }
[ -f "$sysroot/.complete" ] || { echo "arm64_sysroot: could not put the sysroot in place" >&2; exit 1; }
echo "$sysroot"
