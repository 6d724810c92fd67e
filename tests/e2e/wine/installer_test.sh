#!/usr/bin/env bash
# The Windows installer under Wine on a private test desktop (Xvfb, openbox,
# trayer): installs silently (/S) under Program Files, starts the installed
# program, 等差数列求和 → 求和 with 1, 100, 100 and Enter gives 5050, Esc
# closes each window and the program ends with exit code 0, and the silent
# uninstaller leaves no installed file behind. With SCREENSHOTS=DIR it keeps
# the main window and 求和 there.
#   installer_test.sh INSTALLER WINE_RUN PREFIX
set -euo pipefail
installer=$1 wine_run=$2 prefix=$3
source "$(dirname "${BASH_SOURCE[0]}")/wine_desktop.sh"
wine_desktop "$wine_run" "$prefix"
install_dir="$prefix/drive_c/Program Files/岚舟数学工具集"

wine "$installer" /S
[ -f "$install_dir/bin/lanzhou-math.exe" ] || { echo "not installed under Program Files" >&2; exit 1; }
[ -f "$install_dir/Uninstall.exe" ] || { echo "no uninstaller" >&2; exit 1; }
shortcut=$(find "$prefix/drive_c" -path '*Start Menu*' -name '岚舟数学工具集.lnk' | head -1)
[ -n "$shortcut" ] || { echo "no Start-menu shortcut" >&2; exit 1; }
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\lanzhou-math' /v UninstallString |
    grep -q 'Uninstall.exe' || { echo "no uninstaller in Apps and Features" >&2; exit 1; }

wine 'C:\Program Files\岚舟数学工具集\bin\lanzhou-math.exe' >"$SESSION_DIR/program.log" 2>&1 &
program=$!

keep() { [ -z "${SCREENSHOTS:-}" ] || { sleep 1; import -window "$1" "$SCREENSHOTS/$2"; }; }

wait_for '岚舟数学工具集V1.0'
main=$(window '岚舟数学工具集V1.0')
keep "$main" main-window.png
# The buttons lie below the menu bar (Qt draws it inside the client area).
menu_bar=$(( $(xwininfo -id "$main" | sed -n 's/^ *Height: //p') - 120 + 1 ))
click "$main" 68 $((menu_bar + 32))          # 等差数列求和
wait_for '等差数列求和'
click "$(window '等差数列求和')" 56 104       # 求和
wait_for '求和'
sum=$(window '求和')
for box in "16 40 1" "88 40 100" "160 40 100"; do
    set -- $box
    click "$sum" $(($1 + 28)) $(($2 + 20))
    xdotool type --window "$sum" "$3"
done
xdotool key --window "$sum" Return
keep "$sum" sum-window.png
expect_text "$sum" 152 120 5050

for title in '求和' '等差数列求和' '岚舟数学工具集V1.0'; do close_window "$title"; done
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status" >&2; cat "$SESSION_DIR/program.log" >&2; exit 1; }

wine 'C:\Program Files\岚舟数学工具集\Uninstall.exe' /S
# The uninstaller copies itself away and returns at once; its copy works on.
wait_until 60 "the uninstaller to finish" sh -c "[ ! -e '$install_dir' ] || [ -z \"\$(find '$install_dir' -type f)\" ]"
left=$(find "$install_dir" -type f 2>/dev/null || true)
[ -z "$left" ] || { echo "left after uninstalling:" >&2; echo "$left" >&2; exit 1; }
echo "installed, ran (5050, exit code 0) and uninstalled"
