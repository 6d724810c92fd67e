#!/usr/bin/env bash
# Two builds of the same sources give byte-identical .debs: the test's own
# build tree is packaged as it is, and a copy of the sources in another folder
# is configured with the same settings, built and packaged under umask 077
# (the modes must come from the install rules, not from a umask that closes
# folders to other users), another time zone and locale.
# Both use one SOURCE_DATE_EPOCH, which every packaged file must carry as its
# date. Neither package may hold a path of either build, nor the day's date as
# the compiler's __DATE__ writes it.
#   reproducible_test.sh SOURCE_DIR BUILD_DIR [CMAKE_ARGS...]
# The CMAKE_ARGS are the first build's settings, for the second.
set -uo pipefail
source_dir=$1 build=$2
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/lanzhou-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

export SOURCE_DATE_EPOCH=1700000000
cpack=${CPACK:-cpack}
cmake=${CMAKE:-cmake}

package() {  # BUILD_DIR OUT_DIR
    "$cpack" --config "$1/CPackConfig.cmake" -B "$2" >"$2.log" 2>&1 || { cat "$2.log" >&2; fail "cpack failed in $1"; }
    local deb
    deb=$(ls "$2"/*.deb 2>/dev/null)
    [ "$(wc -w <<<"$deb")" -eq 1 ] || fail "expected one .deb in $2, found: $deb"
    echo "$deb"
}

# Moc's generated sources name their headers by a path relative to the build
# folder, so the second build sits where the first does relative to its
# sources; a build folder outside the sources has no such place.
relative=$(realpath --relative-to="$source_dir" "$build")
case $relative in
..*) echo "SKIP: the build folder $build is outside the sources; reproducibility is checked for a build inside them"
     exit 77 ;;
esac
start=$SECONDS
first=$(package "$build" "$work/first") || exit 1

# The copy: the sources without build folders or version control, with the
# build folder at the same place inside it.
copy=$work/copy/lanzhou-math-source
mkdir -p "$copy"
tar -C "$source_dir" --exclude='./build*' --exclude='./_build*' --exclude=./.git --exclude=./_CPack_Packages \
    -cf - . | tar -C "$copy" -xf - || fail "cannot copy the sources"
second_build=$copy/$relative
(
    umask 077
    export TZ=Asia/Shanghai LC_ALL=C.UTF-8
    "$cmake" -S "$copy" -B "$second_build" -G Ninja "$@" -DLANZHOU_BUILD_TESTS=OFF -DLANZHOU_BUILD_BENCH=OFF \
        >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
    "$cmake" --build "$second_build" --parallel "${LANZHOU_REPRODUCIBLE_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 ||
        { tail -40 "$work/build.log"; exit 1; }
) || fail "the second build failed"
second=$(umask 077 && TZ=Asia/Shanghai package "$second_build" "$work/second") || exit 1
echo "two builds packaged in $((SECONDS - start)) s"

[ "$(basename "$first")" = "$(basename "$second")" ] || fail "named $(basename "$first") and $(basename "$second")"
if ! cmp -s "$first" "$second"; then
    echo "the two packages differ:" >&2
    if command -v diffoscope >/dev/null; then
        diffoscope --text - "$first" "$second" 2>&1 | head -150 >&2
    else
        for deb in "$first" "$second"; do
            dpkg-deb -c "$deb" >"$deb.contents"
            mkdir "$deb.root" && dpkg-deb -x "$deb" "$deb.root"
        done
        diff "$first.contents" "$second.contents" >&2
        diff -r "$first.root" "$second.root" >&2
    fi
    fail "$(basename "$first") is not the same from two builds"
fi

# Every member of data.tar and control.tar carries the given date.
expected_date=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')
for listing in "dpkg-deb --fsys-tarfile" "dpkg-deb --ctrl-tarfile"; do
    dates=$($listing "$first" | TZ=UTC tar -tvf - --full-time | awk '{print $4, $5}' | sort -u)
    [ "$dates" = "$expected_date" ] || fail "$listing: dated $(tr '\n' ' ' <<<"$dates")instead of $expected_date"
done

dpkg-deb -x "$first" "$work/root"
for path in "$source_dir" "$build" "$copy" "$second_build" "$work"; do
    leaks=$(grep -r -l -a -F -- "$path" "$work/root")
    [ -z "$leaks" ] || fail "the package holds the build path $path in: $leaks"
done
today=$(LC_ALL=C date '+%b %e %Y')
leaks=$(grep -r -l -a -F -- "$today" "$work/root/usr/bin")
[ -z "$leaks" ] || fail "the programs hold today's date ($today): $leaks"
echo "identical: $(basename "$first") ($(stat -c %s "$first") bytes, sha256 $(sha256sum "$first" | cut -c1-16)…)"
