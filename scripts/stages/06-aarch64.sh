#!/usr/bin/env bash
# Cross-builds the Qt-free libraries, lanzhou-math-cli and their tests for
# 64-bit ARM Linux (preset "aarch64", build-aarch64/, the portable arithmetic
# on GNU MPFR) and runs the tests under qemu-user, the byte-for-byte
# comparison with this machine's CLI included.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
exec bash "$root/scripts/cross_stage.sh" aarch64
