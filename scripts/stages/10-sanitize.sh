#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (preset "sanitize", build-sanitize/) and runs
# every test except the end-to-end ones under them. Any report fails the test
# that produced it; leak reports are filtered only by tests/lsan.supp.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build-sanitize"
jobs=$(nproc)

(cd "$root" && cmake --preset sanitize >/dev/null)
# Ninja's [n/m] lines show the progress; the whole output stays in build.log.
cmake --build "$build" --parallel "$jobs" 2>&1 | tee "$build/build.log" | { grep --line-buffered -E '^\[[0-9]+/[0-9]+\]' || true; } ||
    { tail -60 "$build/build.log" >&2; exit 1; }

# Not strict_string_checks (it flags libxkbcommon's legal strndup on
# unterminated X replies) nor detect_stack_use_after_return (its heap frames
# defeat the tests that measure stack depth).
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --label-exclude e2e --no-tests=error
