#!/usr/bin/env bash
# Cross-builds the program, lanzhou-math-cli and their tests for 64-bit ARM
# Linux (preset "aarch64", build-aarch64/, the portable arithmetic on GNU
# MPFR) against an arm64 sysroot made from Debian's packages into the cache
# (scripts/arm64_sysroot.sh; nothing is installed on this machine), and runs
# the tests under qemu-user: the unit and GUI tests (offscreen), the
# end-to-end flows on a private desktop, and the byte-for-byte comparison
# with this machine's CLI.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
LANZHOU_ARM64_SYSROOT=$(bash "$root/scripts/arm64_sysroot.sh" | tail -n1)
export LANZHOU_ARM64_SYSROOT
echo "arm64 sysroot: $LANZHOU_ARM64_SYSROOT"
# A build folder made against another sysroot (older package versions) keeps
# that sysroot's paths: it is started afresh.
cache="$root/build-aarch64/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -qxF "LANZHOU_ARM64_SYSROOT:PATH=$LANZHOU_ARM64_SYSROOT" "$cache"; then
    echo "build-aarch64 was made against another sysroot: starting it afresh"
    rm -rf "$root/build-aarch64"
fi
exec bash "$root/scripts/cross_stage.sh" aarch64
