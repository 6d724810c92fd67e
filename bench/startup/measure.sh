#!/usr/bin/env bash
# Start-up figure: time from exec until the main window is mapped, and memory
# once it is, for lanzhou-math and for the bare Qt window beside it.
#
#   bench/startup/measure.sh [-n RUNS] [-t] BUILD_DIR
#
# Starts its own Xvfb on a free display (and with -t a trayer, so that the
# program's tray icon is really added), runs the two programs alternately RUNS
# times (default 20), one at a time, and prints the medians. A window counts as
# mapped when the X server reports MapNotify for a top-level window of the
# process (watched with xev on the root window), then the medians of the
# rounds' paired ratios. Needs Xvfb, xev, xprop and,
# with -t, trayer.
set -euo pipefail

runs=20
tray=0
while getopts "n:t" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    t) tray=1 ;;
    *) echo "usage: $0 [-n RUNS] [-t] BUILD_DIR" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=${1:?usage: $0 [-n RUNS] [-t] BUILD_DIR}
program=$build/app/lanzhou-math
bare=$build/bench/startup/bench_startup_bare_window
for exe in "$program" "$bare"; do
    [[ -x $exe ]] || { echo "missing $exe (build the targets lanzhou-math and bench_startup_bare_window)" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 display <"$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
if ((tray)); then
    trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
    pids+=($!)
    sleep 0.5
fi

# Every MapNotify of a child of the root window, stamped when xev reports it.
mapfifo=$work/maps
mkfifo "$mapfifo"
stdbuf -oL xev -root -event substructure >"$mapfifo" 2>/dev/null &
pids+=($!)
exec {maps}<"$mapfifo"
sleep 0.3

# Runs one program; prints "milliseconds rss_kib pss_kib".
measure_once() {
    local exe=$1 start now line window pid rss pss owner
    # Drain what earlier runs left in the pipe.
    while read -r -t 0.05 -u "$maps" line; do :; done
    start=$EPOCHREALTIME
    "$exe" >/dev/null 2>&1 &
    pid=$!
    while :; do
        if ! read -r -t 10 -u "$maps" line; then
            echo "no window mapped within 10 s for $exe" >&2
            kill "$pid" 2>/dev/null || true
            return 1
        fi
        [[ $line == MapNotify* ]] || continue
        now=$EPOCHREALTIME
        read -r -u "$maps" line  # "    serial ..., event 0x..., window 0x..., ..."
        window=$(sed -n 's/.* window \(0x[0-9a-f]*\),.*/\1/p' <<<"$line")
        owner=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')
        [[ $owner == "$pid" ]] && break
    done
    sleep 0.3  # let it finish its first paint before reading its memory
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    pss=$(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v s="$start" -v e="$now" -v r="$rss" -v p="$pss" 'BEGIN { printf "%.1f %d %d\n", (e - s) * 1000, r, p }'
}

# Alternating, so that drift in the machine's load hits both alike.
: >"$work/program" ; : >"$work/bare"
measure_once "$program" >/dev/null  # warm the page cache for both
measure_once "$bare" >/dev/null
for ((i = 0; i < runs; i++)); do
    measure_once "$program" >>"$work/program"
    measure_once "$bare" >>"$work/bare"
done

# The median of column c of a file, divided by d.
median() {
    awk -v c="$2" '{ print $c }' "$1" | sort -n |
        awk -v d="${3:-1}" '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / d }'
}
row() {
    printf "%-14s %10s %10s %10s\n" "$1" "$(median "$2" 1)" "$(median "$2" 2 1024)" "$(median "$2" 3 1024)"
}
echo "runs: $runs each, display :$display, tray host: $( ((tray)) && echo trayer || echo none); medians"
printf "%-14s %10s %10s %10s\n" "" "mapped ms" "RSS MiB" "PSS MiB"
row lanzhou-math "$work/program"
row bare-window "$work/bare"
ratio() { awk -v a="$(median "$work/program" "$1")" -v b="$(median "$work/bare" "$1")" 'BEGIN { printf "%.2f", a / b }'; }
printf "%-14s %10s %10s %10s\n" "ratio" "$(ratio 1)" "$(ratio 2)" "$(ratio 3)"
# Paired: each round's program figure over the bare window's of the same
# round, so that a slow moment of the machine counts against both; medians.
paste -d ' ' "$work/program" "$work/bare" |
    awk '{ t[NR] = $1 / $4; r[NR] = $2 / $5; p[NR] = $3 / $6 }
         function med(a, n,   i, j, x) {
             for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j > 0 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
             return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
         }
         END { printf "%-14s %10.2f %10.2f %10.2f\n", "paired ratio", med(t, NR), med(r, NR), med(p, NR) }'
