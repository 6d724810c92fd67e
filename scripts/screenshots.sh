#!/usr/bin/env bash
# Renders every window of the program, the open menus of the menu bar and the
# tray menu to PNG files, on the same private desktop as the end-to-end tests
# (Xvfb, openbox with silver frames, trayer), at QT_SCALE_FACTOR 1 into
# docs/screenshots/ and at 2 into docs/screenshots/2x/.
#   bash scripts/screenshots.sh [--build DIR] [--out DIR] [--scale 1|2]
# Without --build it installs what is missing and builds into build/ first.
# Without --scale it renders both sets.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build= out=$root/docs/screenshots scales=(1 2)
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --scale) scales=("$2"); shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--out DIR] [--scale 1|2]" >&2; exit 2 ;;
    esac
done
if [ -z "$build" ]; then
    source "$root/scripts/setup.sh"
    setup_packages build test
    build=$root/build
    setup_build "$build" -DLANZHOU_BUILD_TESTS=OFF -DLANZHOU_BUILD_BENCH=OFF
fi
set +e
export LANZHOU_E2E_PROGRAM=$build/app/lanzhou-math
[ -x "$LANZHOU_E2E_PROGRAM" ] || { echo "no program at $LANZHOU_E2E_PROGRAM" >&2; exit 1; }

source "$root/tests/e2e/session.sh"
source "$root/tests/e2e/drive.sh"
trap session_stop EXIT

# snap NAME X Y W H: the screen rectangle as NAME.png, once two captures in a
# row agree (the program has finished drawing).
snap() {
    local name=$1 geometry="$4x$5+$2+$3" previous= current
    for _ in $(seq 50); do
        current=$(import -window root -crop "$geometry" +repage -strip "$dir/$name.png" 2>/dev/null &&
            identify -format '%#' "$dir/$name.png")
        [ -n "$current" ] && [ "$current" = "$previous" ] && { echo "  $name.png ${4}x$5"; return 0; }
        previous=$current
        sleep 0.1
    done
    fail "the screen does not settle for $name"
}

# snap_window NAME WINDOW: the window with its frame.
snap_window() {
    local x y w h
    read -r x y w h < <(frame_geometry "$2")
    pointer_to 0 0
    snap "$1" "$x" "$y" "$w" "$h"
}

# snap_with_menu NAME WINDOW...: the smallest rectangle holding the windows
# (frames included) and the open menu.
snap_with_menu() {
    local name=$1 menu left=100000 top=100000 right=0 bottom=0 x y w h window
    shift
    menu=$(wait_menu) || exit 1
    for window in "$@" "$menu"; do
        if [ "$window" = "$menu" ] || [ "$window" = "$(tray_icon)" ]; then
            read -r x y w h < <(client_geometry "$window")
        else
            read -r x y w h < <(frame_geometry "$window")
        fi
        ((x < left)) && left=$x
        ((y < top)) && top=$y
        ((x + w > right)) && right=$((x + w))
        ((y + h > bottom)) && bottom=$((y + h))
    done
    snap "$name" "$left" "$top" $((right - left)) $((bottom - top))
}

# type_inputs VALUE...: types the values into the focused box and the next ones
# in tab order, then presses Enter.
type_inputs() {
    local value first=yes
    for value in "$@"; do
        [ -n "$first" ] || keys Tab
        first=
        type_text "$value"
    done
    keys Return
}

render() {
    local scale=$1 main chooser window kind plane solid
    E2E_SCALE=$scale
    SCREEN_WIDTH=$((1024 * scale)) SCREEN_HEIGHT=$((768 * scale))
    session_start "${SCREEN_WIDTH}x$SCREEN_HEIGHT" || exit 1
    # A desktop colour behind the menus instead of X's black.
    display -window root -size "${SCREEN_WIDTH}x$SCREEN_HEIGHT" xc:'#5f7f9f' 2>/dev/null
    QT_SCALE_FACTOR=$scale app_start

    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    wait_tray_icon >/dev/null || exit 1
    snap_window main-window "$main"

    keys alt+g
    snap_with_menu menu-functions "$main"
    keys d
    chooser=$(open_window '^等差数列求和$') || exit 1
    snap_window progression-menu-window "$chooser"

    keys Tab Tab space
    window=$(open_window '^求和$') || exit 1
    keys Return
    snap_window message-box "$(open_window "^$MESSAGE_TITLE\$")"
    keys Return
    wait_window_gone "^$MESSAGE_TITLE\$"
    wait_active "$window"
    type_inputs 1 100 100
    snap_window sum-window "$window"
    keys Escape
    wait_active "$chooser"

    keys Tab space
    window=$(open_window '^求首项$') || exit 1
    type_inputs 10 4 3
    snap_window first-term-window "$window"
    keys Escape
    wait_active "$chooser"

    keys shift+Tab shift+Tab space
    window=$(open_window '^求末项$') || exit 1
    type_inputs 1 4 3
    snap_window last-term-window "$window"
    keys Escape
    wait_active "$chooser"
    keys Escape
    wait_active "$main"

    keys alt+g Down Return
    kind=$(open_window '^请选择你想计算的图形类别。$') || exit 1
    snap_window figure-kind-window "$kind"
    keys Tab space
    plane=$(open_window '^图形（平面）$') || exit 1
    fill_box "$plane" 16 112 64 40 3
    fill_box "$plane" 96 112 64 40 4
    click_control "$plane" 288 40 64 56
    snap_window plane-figure-window "$plane"
    click_control "$plane" 288 8 72 24
    solid=$(open_window '^图形（立体）$') || exit 1
    fill_box "$solid" 16 112 64 40 2
    fill_box "$solid" 96 112 64 40 3
    fill_box "$solid" 184 112 64 40 4
    click_control "$solid" 152 64 72 16
    click_control "$solid" 288 40 64 56
    snap_window solid-figure-window "$solid"
    keys Escape
    wait_active "$main"

    keys alt+b
    snap_with_menu menu-help "$main"
    keys g
    window=$(open_window '^关于：岚舟数学工具集V1.0') || exit 1
    snap_window about-window "$window"
    keys Escape
    wait_active "$main"
    keys alt+b d
    window=$(open_window '^等差数列公式$') || exit 1
    snap_window formula-window "$window"
    keys Escape
    wait_active "$main"

    tray_click 3
    snap_with_menu tray-menu "$(tray_icon)"
    keys y
    wait_window_gone "^$MAIN_TITLE\$"
    tray_click 3
    snap_with_menu tray-menu-hidden "$(tray_icon)"
    keys Up Return
    app_wait_exit
    session_stop
}

for scale in "${scales[@]}"; do
    dir=$out
    [ "$scale" = 1 ] || dir=$out/${scale}x
    mkdir -p "$dir"
    echo "QT_SCALE_FACTOR=$scale -> $dir"
    render "$scale"
done
