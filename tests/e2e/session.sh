# A private X desktop for the end-to-end tests and the screenshots: Xvfb on a
# free display, openbox as window manager (silver frames, close box only) and
# trayer as notification area. Source it, then
#   session_start [WIDTHxHEIGHT]   starts all three, exports DISPLAY and waits
#                                  until each is ready
#   session_stop                   ends everything the session started and
#                                  removes its files; safe to call twice
# The tray's panel window is $SESSION_TRAY_PANEL, its process $SESSION_TRAY_PID.
# Needs: Xvfb, xdpyinfo, xprop, openbox, trayer, xdotool.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SESSION_DIR=${SESSION_DIR:-}

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every 50 ms until it
# succeeds; fails with "timed out waiting for WHAT" after SECONDS.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    # SECONDS has a one-second grain; count tries as well so that a short
    # bound is never cut to nothing.
    local tries=$((seconds * 20))
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS > deadline || tries-- <= 0)); then
            echo "timed out after ${seconds}s waiting for $what" >&2
            return 1
        fi
        sleep 0.05
    done
}

session_has_wm() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

session_manages() {
    xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qw "$(printf '0x%x' "$1")"
}

session_start() {
    local size=${1:-1024x768}
    local tool
    for tool in Xvfb xdpyinfo xprop openbox trayer xdotool; do
        command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/test.sh or install the tools of scripts/ci-tools.control" >&2; return 1; }
    done
    SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/lanzhou-x.XXXXXX")
    export SESSION_DIR
    mkdir -m 700 "$SESSION_DIR/runtime"

    # -displayfd makes Xvfb take the first display whose socket and lock file
    # are free and report it, so parallel sessions never race for a number.
    Xvfb -screen 0 "${size}x24" -nolisten tcp -noreset -displayfd 3 \
        3>"$SESSION_DIR/display" >"$SESSION_DIR/xvfb.log" 2>&1 &
    session_track $!
    session_watchdog
    wait_until 20 "Xvfb to report its display" test -s "$SESSION_DIR/display" || { cat "$SESSION_DIR/xvfb.log" >&2; return 1; }
    export DISPLAY=":$(tr -dc 0-9 <"$SESSION_DIR/display")"
    wait_until 20 "display $DISPLAY" xdpyinfo || return 1

    # The programs under test must use this display's tray, never a
    # StatusNotifier service of the caller's desktop session.
    unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_STYLE_OVERRIDE
    export XDG_RUNTIME_DIR="$SESSION_DIR/runtime" XDG_SESSION_TYPE=x11
    # Window titles are Chinese: xdotool matches them only in a UTF-8 locale.
    export LC_ALL=C.UTF-8

    # The tray first: openbox takes over windows that are mapped when it
    # starts, whereas a dock mapped while it is still starting up can be lost.
    HOME="$SESSION_DIR" trayer --edge bottom --align right --widthtype request --height 24 \
        --SetDockType true --SetPartialStrut false --transparent false --tint 0xc6c5d7 \
        >"$SESSION_DIR/trayer.log" 2>&1 &
    session_track $!
    SESSION_TRAY_PID=$!
    wait_until 20 "the tray" xdotool search --onlyvisible --classname '^panel$' || { cat "$SESSION_DIR/trayer.log" >&2; return 1; }
    SESSION_TRAY_PANEL=$(xdotool search --onlyvisible --classname '^panel$' | head -n1)

    XDG_DATA_HOME="$E2E_DIR/openbox" XDG_CONFIG_HOME="$SESSION_DIR/config" \
        openbox --sm-disable --config-file "$E2E_DIR/openbox/rc.xml" >"$SESSION_DIR/openbox.log" 2>&1 &
    session_track $!
    wait_until 20 "the window manager" session_has_wm || { cat "$SESSION_DIR/openbox.log" >&2; return 1; }
    wait_until 20 "the window manager to take over the tray" session_manages "$SESSION_TRAY_PANEL" || return 1
    export SESSION_TRAY_PANEL SESSION_TRAY_PID
}

# A runner killed outright cannot run its traps: a small watcher ends the
# session's processes as soon as the shell that started them is gone.
session_watchdog() {
    local owner=$BASHPID
    (
        trap '' HUP INT
        while kill -0 "$owner" 2>/dev/null; do sleep 1; done
        for pid in $(cat "$SESSION_DIR/pids" 2>/dev/null); do kill -KILL "$pid" 2>/dev/null; done
        rm -rf "$SESSION_DIR"
    ) >/dev/null 2>&1 &
    SESSION_WATCHDOG=$!
}

# session_track PID: a process that session_stop ends; the watchdog knows it
# too. Shells started inside the session (the test bodies) add the program
# under test the same way.
session_track() {
    echo "$1" >>"$SESSION_DIR/pids"
}

session_stop() {
    [ -n "$SESSION_DIR" ] || return 0
    local pid pids
    # Newest first: the program, the window manager, the tray, Xvfb.
    pids=$(tac "$SESSION_DIR/pids" 2>/dev/null)
    for pid in $pids; do kill -TERM "$pid" 2>/dev/null; done
    for pid in $pids; do
        for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    kill "$SESSION_WATCHDOG" 2>/dev/null
    wait "$SESSION_WATCHDOG" 2>/dev/null
    rm -rf "$SESSION_DIR"
    SESSION_DIR=
}
