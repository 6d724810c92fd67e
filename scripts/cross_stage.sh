#!/usr/bin/env bash
# One cross stage of the CI run: configures and builds a cross preset, then
# runs its tests under the preset's emulator. The build log is kept in the
# build folder and shown in part when the build fails.
#   cross_stage.sh PRESET
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=$1
build="$root/build-$preset"
jobs=$(nproc)

cd "$root"
cmake --preset "$preset" >/dev/null
# Ninja's [n/m] lines show the progress; the whole output stays in build.log.
cmake --build --preset "$preset" --parallel "$jobs" 2>&1 | tee "$build/build.log" | { grep --line-buffered -E '^\[[0-9]+/[0-9]+\]' || true; } ||
    { tail -60 "$build/build.log" >&2; exit 1; }
ctest --preset "$preset" --parallel "$jobs" --no-tests=error
