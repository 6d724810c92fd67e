#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (mingw-w64, shared libraries) from Debian's own
# qt6-base sources, the version the machine's qt6-base-dev has, whose host
# tools (moc, rcc, uic) the cross build uses. Only the modules and features the
# program and its tests use are built. The result lives in a cache outside
# the checkout, keyed by the version, the source's checksum and the configure
# options, and is reused when present. Prints the Qt prefix on its last line.
#   windows_qt.sh            build when missing, print the prefix
#   LANZHOU_CACHE            cache root (default ${XDG_CACHE_HOME:-~/.cache}/lanzhou-math)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${LANZHOU_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lanzhou-math}
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
jobs=${LANZHOU_JOBS:-$(nproc)}

# Qt as DLLs beside the program (LGPL-3.0: the user can swap them). Features
# the program does not use are left out; testlib stays for the GUI tests, and
# Qt's own FreeType, which only the offscreen platform (the GUI tests') uses:
# Qt builds that platform only with FreeType.
options=(-shared -release -nomake examples -nomake tests
    -opengl no -no-dbus -no-feature-vulkan -no-feature-network -no-feature-sql
    -no-feature-xml -no-feature-printsupport -no-feature-concurrent
    -no-feature-tabletevent -qt-zlib -qt-libpng -no-libjpeg -qt-pcre
    -qt-harfbuzz -qt-freetype -no-icu -no-zstd)

# The source's own apt configuration: a private sources list and lists
# folder, so nothing of the machine's apt set-up is changed or left behind.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
apt_private=(-o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=$work/none"
    -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/apt-cache" -o Debug::NoLocking=1
    -o APT::Get::Only-Source=true)
mkdir -p "$work/lists/partial" "$work/none" "$work/apt-cache/archives/partial"
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
cat >"$work/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $suite-security main
EOF

# The checksum of the source comes from the signed Sources index, so the key
# is known before anything is downloaded.
apt-get "${apt_private[@]}" -qq update
checksum=$(apt-get "${apt_private[@]}" --print-uris source "qt6-base=$version" 2>/dev/null |
    sed -n "s/^'[^']*' \([^ ]*\.dsc\) [0-9]* SHA256:\([0-9a-f]*\).*/\2/p")
[ -n "$checksum" ] || { echo "windows_qt: no source package qt6-base $version" >&2; exit 1; }
key=$(printf '%s\n' "$version" "$checksum" "${options[@]}" | sha256sum | cut -c1-16)
prefix="$cache/qt-windows/$version-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

echo "Building Qt $version for Windows into $prefix (once; reused afterwards)" >&2
src="$work/src"
mkdir -p "$src"
# apt checks every file against the signed index; dpkg-source checks them
# against the .dsc again while unpacking.
(cd "$src" && apt-get "${apt_private[@]}" -qq --download-only source "qt6-base=$version" >&2)
dsc=$(ls "$src"/*.dsc)
dpkg-source --no-check --no-copy -x "$dsc" "$src/qtbase" >/dev/null

cat >"$work/toolchain.cmake" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/x86_64-w64-mingw32/lib/pkgconfig)
EOF

build="$work/build"
mkdir -p "$build"
# Configured for its final place; .complete is written last, so an
# interrupted build is started again.
rm -rf "$prefix"
(cd "$build" && "$src/qtbase/configure" -prefix "$prefix" -xplatform win32-g++ \
    -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr "${options[@]}" -- \
    -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1) ||
    { tail -60 "$work/configure.log" >&2; echo "windows_qt: configure failed" >&2; exit 1; }
# Ninja's [n/m] lines show the progress; the rest is kept for a failure.
cmake --build "$build" --parallel "$jobs" 2>&1 | tee "$work/build.log" |
    { grep --line-buffered -E '^\[[0-9]+/[0-9]+\]' >&2 || true; } ||
    { tail -60 "$work/build.log" >&2; echo "windows_qt: build failed" >&2; exit 1; }
cmake --install "$build" >/dev/null
# Qt's licence texts go with the build, for what is shipped, and those of the
# libraries Qt builds in from its own copies (zlib, libpng, PCRE2, HarfBuzz,
# FreeType, ...), one folder each.
cp -r "$src/qtbase/LICENSES" "$prefix/LICENSES"
for dir in "$src/qtbase/src/3rdparty"/*/; do
    name=$(basename "$dir")
    found=$(find "$dir" -maxdepth 2 -type f \( -iname 'LICENSE*' -o -iname 'COPYING*' -o -iname 'FTL.TXT' \
        -o -iname 'qt_attribution.json' \) | sort)
    [ -n "$found" ] || continue
    mkdir -p "$prefix/LICENSES/3rdparty/$name"
    while read -r file; do cp "$file" "$prefix/LICENSES/3rdparty/$name/"; done <<<"$found"
done
echo "$version $checksum ${options[*]}" >"$prefix/.complete"
echo "$prefix"
