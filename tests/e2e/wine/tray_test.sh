#!/usr/bin/env bash
# The built program's tray menu under Wine on a private test desktop: 隐藏（Y）
# hides MainWindow and 显示（X） shows it again, 等差数列求和（D） opens the
# chooser, 退出（T） ends the program with exit code 0.
#   tray_test.sh PROGRAM WINE_RUN PREFIX DLL_DIR...
# The icon sits in Wine's own tray window ("Wine System Tray", which Wine
# shows when no X tray runs), not docked in trayer: Wine hands a click on a
# docked icon to another window of its explorer in most runs, so the program
# never hears of it (program_test.sh checks the docking). The menu gets no
# keys either (the tray's window keeps the keyboard): its entries are clicked.
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/wine_desktop.sh"
wine_desktop "${@:2}"

kill "$SESSION_TRAY_PID"
wait_until 10 "the tray to go" sh -c "! xdotool search --onlyvisible --classname '^panel$' | grep -q ."
wine "$program" >"$SESSION_DIR/program.log" 2>&1 &
pid=$!
wait_for '岚舟数学工具集V1.0'
wait_for 'Wine System Tray'
tray=$(window 'Wine System Tray')
# The first icon's middle (Wine's icons are 20 × 22 pixels).
read -r icon_x icon_y < <(xwininfo -id "$tray" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x + 10, y + 11 }')

# The shown menu of the program: a window of it on the screen (a child of the
# root window) that the window manager leaves alone.
find_menu() {
    local window
    for window in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*"lanzhou-math.exe".*/\1/p'); do
        xwininfo -id "$window" | grep -q 'Map State: IsViewable' || continue
        xwininfo -id "$window" | grep -q 'Override Redirect State: yes' || continue
        echo "$window"
        return 0
    done
    return 1
}
no_menu() { ! find_menu; }
# tray_menu ROW: pops up the tray menu with a right click on the icon and
# clicks the entry whose middle is ROW pixels below the menu's top (from its
# bottom when negative); the menu must close. The menu gets no keys: the
# tray's window, not the program, has the keyboard.
tray_menu() {
    local try menu x y height
    for try in 1 2 3 4 5; do
        xdotool mousemove "$icon_x" "$icon_y"; sleep 0.3
        xdotool click 3
        wait_until 3 "the tray menu" find_menu && break
        ((try < 5)) || { echo "no tray menu after $try right clicks" >&2; return 1; }
    done
    ((try == 1)) || echo "the tray menu after $try right clicks"
    menu=$(find_menu)
    read -r x y height < <(xwininfo -id "$menu" | awk '/Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF } /Height/ { h = $NF } END { print x, y, h }')
    if (($1 < 0)); then y=$((y + height + $1)); else y=$((y + $1)); fi
    xdotool mousemove $((x + 40)) "$y"; sleep 0.3
    xdotool click 1
    wait_until 5 "the tray menu to close" no_menu
}
# Rows of the menu: 等差数列求和（D）, 图形（T）, a separator, 隐藏（Y） or
# 显示（X）, 退出（T）.
first=10 hide_or_show=-31 last=-10

tray_menu $hide_or_show
wait_until 10 "MainWindow to hide" sh -c "! xdotool search --onlyvisible --name '^岚舟数学工具集V1.0$' | grep -q ."
kill -0 "$pid"
tray_menu $hide_or_show
wait_for '岚舟数学工具集V1.0'

tray_menu $first
wait_for '等差数列求和'
close_window '等差数列求和'

tray_menu $last
wait_until 20 "the program to end" sh -c "! kill -0 $pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status" >&2; cat "$SESSION_DIR/program.log" >&2; exit 1; }
echo "隐藏, 显示, 等差数列求和 and 退出 through the tray menu, exit code 0"
