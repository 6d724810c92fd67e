# Driving Windows programs under Wine on the test desktop of ../session.sh
# (sourced here). Wine's windows are X windows named by their titles; Qt
# draws the menu bar inside the client area.
#   wine_desktop WINE_RUN PREFIX [DLL_DIR...]
#                                starts the desktop (stopped on exit) and
#                                defines wine PROGRAM ARGS...: the program
#                                under Wine on it, with a fresh prefix of its
#                                own (see wine-run.sh) and the DLL folders
#   window TITLE                 the id of the shown window with that title
#                                (TITLE* : a title that begins so)
#   wait_for TITLE               waits until such a window shows
#   close_window TITLE           Esc in it, then waits until it is gone
#   click WINDOW X Y             a left click at a point of the client area
#   expect_text WINDOW X Y TEXT  the edit box at that point holds TEXT (read
#                                through the clipboard Wine shares with X)
title_pattern() { case $1 in *\*) printf '^%s' "${1%\*}" ;; *) printf '^%s$' "$1" ;; esac; }
source "$(dirname "${BASH_SOURCE[0]}")/../session.sh"
wine_desktop() {
    wine_args=("$1" "$2")
    local dir
    for dir in "${@:3}"; do wine_args+=(--dll-path "$dir"); done
    wine_args+=(--display)
    trap 'set +e; session_stop' EXIT
    session_start 1024x768
    rm -rf "$2" "$2.lock"
}
wine() { "${wine_args[@]}" "$@"; }
window() { xdotool search --onlyvisible --name "$(title_pattern "$1")" | head -1; }
wait_for() { wait_until 60 "the window $1" sh -c "xdotool search --onlyvisible --name '$(title_pattern "$1")' | grep -q ."; }
close_window() {
    xdotool windowactivate --sync "$(window "$1")" key Escape
    wait_until 20 "$1 to close" sh -c "! xdotool search --onlyvisible --name '$(title_pattern "$1")' | grep -q ."
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
expect_text() {
    click "$1" "$2" "$3"
    xdotool key --window "$1" ctrl+a ctrl+c
    wait_until 10 "$4 in the box at $2,$3" sh -c "[ \"\$(xclip -o -selection clipboard)\" = '$4' ]"
}
