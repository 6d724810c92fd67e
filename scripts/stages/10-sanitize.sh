#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer and runs every test except the end-to-end ones
# under them: the preset "sanitize" (CMakePresets.json, build-sanitize/) holds
# every setting, the flags and the sanitizers' run-time options alike.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../build_log.sh"
build="$LANZHOU_ROOT/build-sanitize"
configure_preset sanitize "$build"
build_logged "$build"
cd "$LANZHOU_ROOT"
ctest --preset sanitize --parallel "$LANZHOU_JOBS"
