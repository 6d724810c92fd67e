#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer and runs every test except the end-to-end ones
# under them: the preset "sanitize" (CMakePresets.json, build-sanitize/) holds
# every setting, the flags and the sanitizers' run-time options alike.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build-sanitize"
jobs=$(nproc)

cd "$root"
cmake --preset sanitize >/dev/null
# Ninja's [n/m] lines show the progress; the whole output stays in build.log.
cmake --build --preset sanitize --parallel "$jobs" 2>&1 | tee "$build/build.log" | { grep --line-buffered -E '^\[[0-9]+/[0-9]+\]' || true; } ||
    { tail -60 "$build/build.log" >&2; exit 1; }
ctest --preset sanitize --parallel "$jobs"
