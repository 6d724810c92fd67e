#!/usr/bin/env bash
# Builds the Qt-free libraries, the command-line front end and their tests
# with the portable arithmetic forced on x86-64 (GNU MPFR instead of the x87
# unit, build-portable/) and runs those tests: the form that arm64, MSVC and
# Apple silicon use must pass what the x87 form passes.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build-portable"
jobs=$(nproc)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLANZHOU_WERROR=ON \
    -DLANZHOU_PORTABLE_ARITHMETIC=ON -DLANZHOU_BUILD_GUI=OFF -DLANZHOU_BUILD_BENCH=OFF >/dev/null
mkdir -p "$build"
cmake --build "$build" --parallel "$jobs" >"$build/build.log" 2>&1 || { tail -60 "$build/build.log" >&2; exit 1; }
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --no-tests=error
