#!/usr/bin/env bash
# Long-text figure on a private Xvfb: paste, keystroke, Enter -> result drawn,
# idle CPU and RSS with 1, 3 and 16 MiB in 首项 of SumWindow.
#
#   bench/longtext/measure.sh BUILD_DIR [MiB ...]
#
# Needs Xvfb; builds nothing (build the target bench_long_text first).
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [MiB ...]}
shift
bench=$build/bench/longtext/bench_long_text
[[ -x $bench ]] || { echo "missing $bench (build the target bench_long_text)" >&2; exit 2; }

work=$(mktemp -d)
xvfb=
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 10 display <"$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
"$bench" "$@"
