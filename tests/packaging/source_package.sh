#!/usr/bin/env bash
# The source package as Debian would build it: the sources are copied as a
# fresh checkout holds them (no build folders, no version control) and
# dpkg-buildpackage -us -uc builds the source package, lanzhou-math and
# lanzhou-math-dbgsym in OUT_DIR, for the tests that read them
# (debian_package_test.sh, deb_test.sh).
#   source_package.sh SOURCE_DIR OUT_DIR
# The package's own test run is left out (the nocheck profile): the main
# suite runs the same tests on the same sources.
set -uo pipefail
source_dir=$1 out=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$out"
mkdir -p "$out/src/lanzhou-math"
tar -C "$source_dir" --exclude='./build*' --exclude='./_build*' --exclude=./.git --exclude='./obj-*' \
    --exclude=./_CPack_Packages --exclude=./debian/.debhelper --exclude=./debian/lanzhou-math \
    --exclude=./debian/lanzhou-math-dbgsym --exclude=./debian/tmp --exclude='./debian/*.substvars' \
    --exclude=./debian/files --exclude=./debian/debhelper-build-stamp -cf - . |
    tar -C "$out/src/lanzhou-math" -xf - || fail "cannot copy the sources"
start=$SECONDS
(
    cd "$out/src/lanzhou-math" &&
        DEB_BUILD_OPTIONS="nocheck parallel=${LANZHOU_PACKAGE_JOBS:-$(nproc)}" \
            dpkg-buildpackage -us -uc -Pnocheck >"$out/build.log" 2>&1
) || { tail -60 "$out/build.log"; fail "dpkg-buildpackage failed (log: $out/build.log)"; }
mv "$out"/src/*.deb "$out"/src/*.changes "$out"/src/*.dsc "$out"/src/*.tar.* "$out"/src/*.buildinfo "$out/" ||
    fail "dpkg-buildpackage made none of the expected files"
rm -rf "$out/src"
echo "dpkg-buildpackage: $((SECONDS - start)) s; made $(cd "$out" && ls | grep -v '\.log$' | tr '\n' ' ')"
