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
cmake --build --preset sanitize --parallel "$jobs" >"$build/build.log" 2>&1 || { tail -60 "$build/build.log" >&2; exit 1; }
ctest --preset sanitize --parallel "$jobs"
