#!/usr/bin/env bash
# What dpkg-buildpackage made (source_package.sh): lintian --pedantic finds
# nothing at all on the source package, lanzhou-math and its -dbgsym; the
# -dbgsym package holds the debug info of both programs under their build
# ids; the programs are stripped, .comment included; every folder is 0755.
#   debian_package_test.sh OUT_DIR
set -uo pipefail
out=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/lanzhou-debian.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

changes=$(ls "$out"/*.changes 2>/dev/null)
[ "$(wc -w <<<"$changes")" -eq 1 ] || fail "expected one .changes in $out, found: $changes"
deb=$(ls "$out"/lanzhou-math_*.deb 2>/dev/null)
dbgsym=$(ls "$out"/lanzhou-math-dbgsym_*.deb 2>/dev/null)
[ -f "$deb" ] && [ -f "$dbgsym" ] || fail "no lanzhou-math and lanzhou-math-dbgsym packages in $out"

# Pedantic and informational hints count too: Debian's own
# calculators pass with none. lintian warns about running as root but does
# its work all the same.
lintian_status=0
lintian --allow-root --display-info --pedantic --fail-on error,warning,info,pedantic \
    --tag-display-limit 0 "$changes" >"$work/lintian.log" 2>&1 || lintian_status=$?
cat "$work/lintian.log"
if [ "$lintian_status" -ne 0 ] || grep -q '^[EWIP]: ' "$work/lintian.log"; then
    fail "lintian finds something in $(basename "$changes") (exit $lintian_status)"
fi

dpkg-deb -x "$deb" "$work/root"
dpkg-deb -x "$dbgsym" "$work/dbgsym"
for program in lanzhou-math lanzhou-math-cli; do
    binary=$work/root/usr/bin/$program
    [ -x "$binary" ] || fail "the package lacks /usr/bin/$program"
    ! grep -q -E '\.comment|\.debug_info' < <(readelf -S "$binary") || fail "$program keeps .comment or debug info"
    id=$(readelf -n "$binary" 2>/dev/null | sed -n 's/.*Build ID: *//p')
    [ -n "$id" ] || fail "$program has no build id"
    debug=$work/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
    [ -f "$debug" ] || fail "the -dbgsym package lacks $program's debug info (.build-id/${id:0:2}/${id:2}.debug)"
    grep -q '\.debug_info' < <(readelf -S "$debug" 2>/dev/null) || fail "$debug holds no DWARF"
    # The debug info describes the program's own entry, by its source's
    # name relative to the sources (no build path).
    # (grep -q reads a process substitution: fed by a pipe, readelf would die
    # of SIGPIPE and, under pipefail, fail the check.)
    grep -q 'DW_AT_name .*: \./\(app\|tools\)/main\.cpp$' < <(readelf --debug-dump=info "$debug" 2>/dev/null) ||
        fail "$program's debug info does not describe its main.cpp"
done
for listing in "$deb" "$dbgsym"; do
    bad=$(dpkg-deb -c "$listing" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {print $1, $NF}')
    [ -z "$bad" ] || fail "$(basename "$listing") has folders that are not 0755: $bad"
done
echo "lintian --pedantic: nothing; debug info by build id for both programs in $(basename "$dbgsym")"
