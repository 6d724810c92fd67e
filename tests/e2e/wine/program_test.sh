#!/usr/bin/env bash
# The built program under Wine on a private test desktop (Xvfb, openbox,
# trayer): its tray icon docks; 图形计算 → 平面 → 长方形 3 × 4 → 面积 gives 12;
# 帮助 → 关于 opens the About window; Esc closes each window, the main
# window's last, and the program ends with exit code 0. (A click on the
# docked icon rarely reaches the program under Wine: tray_test.sh drives the
# tray menu in Wine's own tray window.)
#   program_test.sh PROGRAM WINE_RUN PREFIX DLL_DIR...
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/wine_desktop.sh"
wine_desktop "${@:2}"

wine "$program" >"$SESSION_DIR/program.log" 2>&1 &
pid=$!
wait_for '岚舟数学工具集V1.0'
main=$(window '岚舟数学工具集V1.0')

# The icon docks in trayer's panel as a window of its own.
wait_until 30 "the tray icon to dock" sh -c "xwininfo -children -id $SESSION_TRAY_PANEL | grep -q '^ *0x'"

# 图形计算 → 平面 → 长方形 (checked at start), 面积, 3 and 4, 结果.
menu_bar=$(( $(xwininfo -id "$main" | sed -n 's/^ *Height: //p') - 120 + 1 ))
click "$main" 188 $((menu_bar + 32))
wait_for '请选择你想计算的图形类别。'
click "$(window '请选择你想计算的图形类别。')" 130 36
wait_for '图形（平面）'
plane=$(window '图形（平面）')
click "$plane" 98 72                        # 面积
click "$plane" 48 132; xdotool type --window "$plane" 3
click "$plane" 128 132; xdotool type --window "$plane" 4
click "$plane" 320 68                       # 结果
expect_text "$plane" 316 128 12
close_window '图形（平面）'

# 帮助（&B） → 关于（&G）
xdotool windowactivate --sync "$main" key alt+b
sleep 0.3
xdotool key g
wait_for '关于：岚舟数学工具集V1.0*'
close_window '关于：岚舟数学工具集V1.0*'

close_window '岚舟数学工具集V1.0'
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status" >&2; cat "$SESSION_DIR/program.log" >&2; exit 1; }
echo "tray icon docked, 长方形 3 × 4 → 12, About, exit code 0"
