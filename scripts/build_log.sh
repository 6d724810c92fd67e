#!/usr/bin/env bash
# The one way the scripts configure and build: configure's chatter and the
# whole build output are kept in the build folder (configure.log, build.log)
# and shown in part when a step fails; Ninja's [n/m] lines keep the build
# visible. Sourced by setup.sh and the CI stages.
#   configure_logged DIR CMAKE_ARGS...   cmake -S <root> -B DIR CMAKE_ARGS...
#   configure_preset PRESET DIR          cmake --preset PRESET (its folder is DIR)
#   build_logged DIR [ARGS...]           cmake --build DIR --parallel <jobs> ARGS...
#   LANZHOU_JOBS                         parallel jobs (default: nproc)
set -euo pipefail

LANZHOU_ROOT=${LANZHOU_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
LANZHOU_JOBS=${LANZHOU_JOBS:-$(nproc)}

configure_logged() {
    local dir=$1; shift
    echo "Configuring into $dir"
    mkdir -p "$dir"
    cmake -S "$LANZHOU_ROOT" -B "$dir" "$@" >"$dir/configure.log" 2>&1 ||
        { tail -60 "$dir/configure.log" >&2; echo "Configuring failed (log: $dir/configure.log)" >&2; return 1; }
}

configure_preset() {
    local preset=$1 dir=$2
    echo "Configuring preset $preset into $dir"
    mkdir -p "$dir"
    (cd "$LANZHOU_ROOT" && cmake --preset "$preset") >"$dir/configure.log" 2>&1 ||
        { tail -60 "$dir/configure.log" >&2; echo "Configuring failed (log: $dir/configure.log)" >&2; return 1; }
}

build_logged() {
    local dir=$1; shift
    echo "Building in $dir"
    cmake --build "$dir" --parallel "$LANZHOU_JOBS" "$@" 2>&1 | tee "$dir/build.log" |
        { grep --line-buffered -E '^\[[0-9]+/[0-9]+\]' || true; } ||
        { tail -60 "$dir/build.log" >&2; echo "Building failed (log: $dir/build.log)" >&2; return 1; }
}
