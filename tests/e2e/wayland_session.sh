# A headless Wayland compositor inside an end-to-end session, for programs
# started on the wayland platform. Sourced after session.sh and drive.sh.
#   wayland_start        weston with its headless back end and a pixel
#                        renderer; sets WAYLAND_SOCKET_NAME
#   app_start_wayland    starts the program as a Wayland session would: no
#                        X display, XDG_SESSION_TYPE=wayland, no platform named
#   wayland_screenshot F the compositor's screen into file F
# Needs: weston (its headless back end and weston-screenshooter), qt6-wayland.

wayland_start() {
    command -v weston >/dev/null && command -v weston-screenshooter >/dev/null ||
        fail "missing weston: install the tools of scripts/ci-tools.control"
    WAYLAND_SOCKET_NAME=lanzhou-wayland
    # --debug offers the screenshot protocol to weston-screenshooter.
    weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_SOCKET_NAME" \
        --width="$SCREEN_WIDTH" --height="$SCREEN_HEIGHT" --idle-time=0 --debug \
        >"$SESSION_DIR/weston.log" 2>&1 &
    session_track $!
    wait_until 20 "the Wayland compositor" test -S "$XDG_RUNTIME_DIR/$WAYLAND_SOCKET_NAME" ||
        { cat "$SESSION_DIR/weston.log" >&2; fail "weston did not start"; }
}

app_start_wayland() {
    local display=$DISPLAY
    unset DISPLAY
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" app_start "$@"
    export DISPLAY=$display
}

wayland_screenshot() {
    local folder="$SESSION_DIR/shots" shot
    rm -rf "$folder" && mkdir -p "$folder" || return 1
    (cd "$folder" && WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
    shot=$(ls "$folder"/*.png 2>/dev/null | head -n1)
    [ -n "$shot" ] && mv "$shot" "$1"
}
