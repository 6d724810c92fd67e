#!/usr/bin/env bash
# Start-up figure: time from exec until the main window is mapped, and memory
# once it is, for lanzhou-math and for the bare Qt window beside it.
#
#   bench/startup/measure.sh [-n RUNS] [-b] BUILD_DIR
#
# Starts its own Xvfb on a free display with a session bus, a tray host
# (trayer, so that the program's tray icon is really added) and a window
# manager (openbox), as users have them; -b leaves out the tray host and the
# window manager. Runs the two programs alternately RUNS times (default 31),
# one at a time, and prints the medians, then the medians of the rounds'
# paired ratios. A window counts as mapped when the X server reports
# MapNotify for a top-level window of the process, or, under the window
# manager, for the frame it was put into (watched with xev on the root
# window). Needs Xvfb, xev, xprop, dbus-run-session and, without -b, trayer
# and openbox.
set -euo pipefail

# The whole measurement on a session bus of its own, as a desktop has one.
if [[ -z ${LANZHOU_BENCH_BUS:-} ]]; then
    LANZHOU_BENCH_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

runs=31
desktop=1
while getopts "n:b" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    b) desktop=0 ;;
    *) echo "usage: $0 [-n RUNS] [-b] BUILD_DIR" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=${1:?usage: $0 [-n RUNS] [-b] BUILD_DIR}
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
if ((desktop)); then
    # The tray first: openbox takes over windows mapped before it starts,
    # whereas a dock mapped while it is starting up can be lost.
    trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
    pids+=($!)
    sleep 0.5
    themes=$(cd "$(dirname "$0")/../../tests/e2e/openbox" && pwd)
    mkdir "$work/config"
    XDG_DATA_HOME=$themes XDG_CONFIG_HOME=$work/config \
        openbox --sm-disable --config-file "$themes/rc.xml" >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 0.5
fi

# Every MapNotify and ReparentNotify of a child of the root window.
mapfifo=$work/maps
mkfifo "$mapfifo"
stdbuf -oL xev -root -event substructure >"$mapfifo" 2>/dev/null &
pids+=($!)
exec {maps}<"$mapfifo"
sleep 0.3

# Runs one program; prints "milliseconds rss_kib pss_kib".
measure_once() {
    local exe=$1 start now line window pid rss pss owner client
    local -A framed=()  # frame window -> the client window the manager put in it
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
        if [[ $line == ReparentNotify* ]]; then
            read -r -u "$maps" line  # "    serial ..., window 0x..., parent 0x..., ..."
            client=$(sed -n 's/.* window \(0x[0-9a-f]*\),.*/\1/p' <<<"$line")
            framed[$(sed -n 's/.* parent \(0x[0-9a-f]*\),.*/\1/p' <<<"$line")]=$client
            continue
        fi
        [[ $line == MapNotify* ]] || continue
        now=$EPOCHREALTIME
        read -r -u "$maps" line  # "    serial ..., event 0x..., window 0x..., ..."
        window=$(sed -n 's/.* window \(0x[0-9a-f]*\),.*/\1/p' <<<"$line")
        window=${framed[$window]:-$window}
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
echo "runs: $runs each, display :$display, $( ((desktop)) && echo "openbox and trayer" || echo "no window manager or tray host"); medians"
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
