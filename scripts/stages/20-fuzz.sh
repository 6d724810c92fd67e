#!/usr/bin/env bash
# Builds the fuzz targets with Clang's libFuzzer, ASan and UBSan (preset
# "fuzz", build-fuzz/) and runs each for a bounded time from a copy of its
# seed corpus. A property violation or sanitizer report fails the stage; the
# input that caused it is kept in build-fuzz/artifacts/.
#   LANZHOU_FUZZ_SECONDS  time per target (default 30)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../build_log.sh"
root=$LANZHOU_ROOT
build="$root/build-fuzz"
seconds=${LANZHOU_FUZZ_SECONDS:-30}

configure_preset fuzz "$build"
build_logged "$build"

artifacts="$build/artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

status=0
for corpus in "$root"/fuzz/corpus/*/; do
    name=$(basename "$corpus")
    target="$build/fuzz/fuzz_$name"
    if [ ! -x "$target" ]; then
        echo "fuzz_$name: not built" >&2
        status=1
        continue
    fi
    mkdir -p "$work/$name"
    cp "$corpus"/* "$work/$name/"
    log="$work/$name.log"
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
            -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$work/$name" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
        echo "fuzz_$name: ${runs:-?} runs in ${seconds} s, $cov, corpus $(ls "$work/$name" | wc -l) inputs"
    else
        echo "fuzz_$name FAILED; reproduce with: $target $artifacts/$name-*" >&2
        grep -v '^#[0-9]' "$log" | tail -40 >&2
        status=1
    fi
done
exit $status
