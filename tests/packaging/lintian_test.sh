#!/usr/bin/env bash
# CPack's .deb as lintian sees it: no error and no warning. Informational and
# pedantic tags are printed for the log but do not fail the test. The desktop
# entry and the metainfo inside the package pass their own validators too, and
# its programs carry the distribution's hardening.
#   lintian_test.sh BUILD_DIR
set -uo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/lanzhou-lintian.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb 2>/dev/null)
[ "$(wc -w <<<"$deb")" -eq 1 ] || fail "expected one .deb, found: $deb"

# lintian warns about running as root but does its work all the same.
lintian_status=0
lintian --allow-root --display-info --pedantic --fail-on error,warning --tag-display-limit 0 \
    "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
cat "$work/lintian.log"
if [ "$lintian_status" -ne 0 ] || grep -q '^[EW]: ' "$work/lintian.log"; then
    fail "lintian reports errors or warnings on $(basename "$deb") (exit $lintian_status)"
fi

dpkg-deb -x "$deb" "$work/root"
desktops=$(ls "$work"/root/usr/share/applications/*.desktop 2>/dev/null)
[ "$(wc -w <<<"$desktops")" -eq 1 ] || fail "expected one desktop entry, found: $desktops"
desktop-file-validate "$desktops" || fail "desktop-file-validate rejects $(basename "$desktops")"
metainfo=$(ls "$work"/root/usr/share/metainfo/*.metainfo.xml 2>/dev/null)
[ "$(wc -w <<<"$metainfo")" -eq 1 ] || fail "expected one metainfo file, found: $metainfo"
[ "$(basename "$metainfo" .metainfo.xml)" = "$(basename "$desktops" .desktop)" ] ||
    fail "the metainfo $(basename "$metainfo") and the desktop entry $(basename "$desktops") are named apart"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate --pedantic rejects the metainfo"
# Hardening, read from the programs as hardening-check would: position-
# independent, full RELRO (read-only after relocation, bound at start),
# stack protector, and fortified libc calls where the compiler could use them.
fortified=
for program in "$work"/root/usr/bin/*; do
    name=$(basename "$program")
    readelf -h "$program" | grep -q 'Type: *DYN' || fail "$name is not position-independent"
    readelf -d "$program" | grep -q 'FLAGS_1.*PIE' || fail "$name is not marked PIE"
    readelf -lW "$program" | grep -q GNU_RELRO || fail "$name has no RELRO segment"
    readelf -d "$program" | grep -q 'BIND_NOW' || fail "$name is not bound now (-z now)"
    # Not grep -q: it stops at the first match, nm then dies of SIGPIPE and
    # pipefail turns the match into a failure.
    nm -D "$program" | grep ' U __stack_chk_fail' >/dev/null || fail "$name has no stack protector"
    nm -D "$program" | grep ' U __.*_chk@' >/dev/null && fortified+=" $name"
done
[ -n "$fortified" ] || fail "no program calls a fortified libc function (_FORTIFY_SOURCE)"
echo "hardened: PIE, RELRO, BIND_NOW and stack protector in every program; fortified calls in$fortified"

echo "lintian: $(grep -c '^[IPX]: ' "$work/lintian.log") informational, pedantic or experimental tags; no error, no warning"
