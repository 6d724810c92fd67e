# Driving the program from outside, the way a user does: keys and clicks
# through XTEST (xdotool), results read back through the clipboard (xclip).
# Sourced by the test bodies and the screenshot script, inside a session of
# session.sh. Every wait has its own bound; nothing sleeps for a fixed time
# where a condition can be waited for.

PROGRAM=${LANZHOU_E2E_PROGRAM:-lanzhou-math}
CONTACT_ADDRESS=${LANZHOU_E2E_CONTACT_ADDRESS:-yuanfan@example.com}
MESSAGE_TITLE='信息：'
SCREEN_WIDTH=1024
SCREEN_HEIGHT=768
E2E_SCALE=${E2E_SCALE:-1}   # QT_SCALE_FACTOR of the program, a whole number
APP_PID=
APP_RC=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

step() {
    echo "-- $*"
}

source "$(dirname "${BASH_SOURCE[0]}")/golden.sh"
MAIN_TITLE=$(window_title MainWindow)

# The program.

app_start() {
    [ -x "$PROGRAM" ] || command -v "$PROGRAM" >/dev/null || fail "no program at $PROGRAM"
    "$PROGRAM" "$@" >"$SESSION_DIR/app.log" 2>&1 &
    APP_PID=$!
    session_track "$APP_PID"
}

# Gone or a zombie waiting to be reaped.
app_gone() {
    local state
    state=$(ps -o stat= -p "$APP_PID" 2>/dev/null) || return 0
    [[ $state == Z* ]]
}

expect_running() {
    app_gone && fail "the program ended unexpectedly"
    return 0
}

# app_wait_exit [SECONDS]: waits for the program to end and checks exit code 0.
app_wait_exit() {
    wait_until "${1:-10}" "the program to end" app_gone || fail "the program is still running"
    wait "$APP_PID"
    APP_RC=$?
    [ "$APP_RC" -eq 0 ] || { cat "$SESSION_DIR/app.log" >&2; fail "exit code $APP_RC, expected 0"; }
}

# Windows.

# The program's visible top-level window whose title matches the regex.
find_window() {
    : "${APP_PID:?the program was not started by this shell}"
    xdotool search --all --onlyvisible --pid "$APP_PID" --name "$1" 2>/dev/null | head -n1
}

has_window() {
    [ -n "$(find_window "$1")" ]
}

no_window() {
    ! has_window "$1"
}

# wait_window REGEX [SECONDS]: prints the window's id once it is shown.
wait_window() {
    wait_until "${2:-10}" "a window titled /$1/" has_window "$1" || fail "no window titled /$1/"
    find_window "$1"
}

wait_window_gone() {
    wait_until "${2:-10}" "the window /$1/ to go" no_window "$1" ||
        fail "the window /$1/ is still shown"
}

is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# wait_active WINDOW: keys go to the window from now on.
wait_active() {
    wait_until "${2:-10}" "window $1 to become active" is_active "$1" ||
        fail "window $1 is not the active window (active: $(xdotool getactivewindow 2>/dev/null))"
}

# open_window REGEX: waits for the window and for it to take the keyboard.
open_window() {
    local window
    window=$(wait_window "$1" "${2:-10}") || exit 1
    wait_active "$window"
    echo "$window"
}

# From a fresh start to 等差数列求和 by keyboard, the caret in 首项 (the
# first of its order). Sets SUM to its window.
open_sum_window() {
    app_start
    open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
    keys space
    open_window "$(title_regex ProgressionMenuWindow)" >/dev/null || exit 1
    keys Tab Tab space
    SUM=$(open_window "$(title_regex SumWindow)") || exit 1
}

# Absolute position and size of a window's client area: "X Y W H".
client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF}
        END {print x, y, w, h}'
}

# Outer position and size, frame included: "X Y W H".
frame_geometry() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# Input.

keys() {
    xdotool key --delay 40 "$@"
}

type_text() {
    xdotool type --delay 30 -- "$1"
}

# pointer_to X Y: moves the pointer and waits until it is there (xdotool's
# --sync would wait for a move that never comes when it is there already).
pointer_to() {
    local at
    at=$(xdotool getmouselocation 2>/dev/null | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/')
    [ "$at" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

# click_at WINDOW X Y [BUTTON]: X, Y relative to the window's top-left corner.
click_at() {
    local x y w h
    read -r x y w h < <(client_geometry "$1")
    pointer_to $((x + $2)) $((y + $3))
    xdotool click "${4:-1}"
}

# click_control WINDOW LEFT TOP WIDTH HEIGHT: the middle of a control, given
# as in the window's definition (client-area coordinates), at the program's
# scale factor E2E_SCALE.
click_control() {
    click_at "$1" $(((($2 + $4 / 2)) * E2E_SCALE)) $(((($3 + $5 / 2)) * E2E_SCALE))
}

# click_close_box WINDOW: the close box at the right end of the title bar.
click_close_box() {
    local x y w h
    read -r x y w h < <(frame_geometry "$1")
    pointer_to $((x + w - 14)) $((y + 14))
    xdotool click 1
}

# The clipboard.

CLIPBOARD_SENTINEL='<clipboard untouched>'

clipboard_get() {
    xclip -selection clipboard -o 2>/dev/null
}

clipboard_is_reset() {
    [ "$(clipboard_get)" = "$CLIPBOARD_SENTINEL" ]
}

clipboard_reset() {
    printf '%s' "$CLIPBOARD_SENTINEL" | xclip -selection clipboard -i >/dev/null 2>&1
    wait_until 5 "the clipboard to be reset" clipboard_is_reset
}

clipboard_changed() {
    local now
    now=$(clipboard_get) && [ "$now" != "$CLIPBOARD_SENTINEL" ]
}

# copy_with KEYS...: presses the keys that copy something and prints the
# clipboard once it has changed.
copy_with() {
    clipboard_reset || fail "cannot reset the clipboard"
    keys "$@"
    wait_until 5 "the clipboard to change" clipboard_changed || fail "nothing was copied"
    clipboard_get
}

# expect_focused_box TEXT: selects all of the focused edit box, copies it and
# compares.
expect_focused_box() {
    local got
    got=$(copy_with ctrl+a ctrl+c) || exit 1
    [ "$got" = "$1" ] || fail "the box holds \"$got\", expected \"$1\""
}

# expect_box WINDOW LEFT TOP WIDTH HEIGHT TEXT: clicks into the box first.
expect_box() {
    click_control "$1" "$2" "$3" "$4" "$5"
    expect_focused_box "$6"
}

# fill_box WINDOW LEFT TOP WIDTH HEIGHT TEXT: replaces the box's text by typing.
fill_box() {
    click_control "$1" "$2" "$3" "$4" "$5"
    keys ctrl+a BackSpace
    type_text "$6"
}

# Message boxes.

# expect_message TEXT: a message box holding TEXT is shown and active; it is
# dismissed with Enter and gone afterwards.
expect_message() {
    local box got
    box=$(open_window "^$MESSAGE_TITLE\$") || exit 1
    got=$(copy_with ctrl+c) || exit 1
    [[ $got == *"$1"* ]] || fail "the message box says \"$got\", expected \"$1\""
    keys Return
    wait_window_gone "^$MESSAGE_TITLE\$"
}

# The tray.

# The program's icon window embedded in the tray's panel.
tray_icon() {
    local tree window
    tree=$(xwininfo -tree -id "$SESSION_TRAY_PANEL" 2>/dev/null) || return 1
    for window in $(xdotool search --pid "$APP_PID" 2>/dev/null); do
        if grep -q "^ *$(printf '0x%x' "$window") " <<<"$tree"; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

wait_tray_icon() {
    wait_until "${1:-10}" "the tray icon" tray_icon || fail "no tray icon in the notification area"
    tray_icon
}

window_exists() {
    xwininfo -id "$1" >/dev/null 2>&1
}

window_destroyed() {
    ! window_exists "$1"
}

# expect_tray_icon_gone ICON: the icon window has left the panel, and the tray
# itself is still there.
expect_tray_icon_gone() {
    wait_until 5 "the tray icon to go" window_destroyed "$1" || fail "the tray icon is still there"
    window_exists "$SESSION_TRAY_PANEL" || fail "the tray is gone"
}

# tray_click BUTTON [CLICKS]: clicks the middle of the icon.
tray_click() {
    local icon x y w h
    icon=$(wait_tray_icon) || exit 1
    read -r x y w h < <(client_geometry "$icon")
    pointer_to $((x + w / 2)) $((y + h / 2))
    xdotool click --repeat "${2:-1}" --delay 120 "$1"
}

# A shown pop-up or drop-down menu of the program: a window that the window
# manager leaves alone (override-redirect) directly on the screen (the tray
# icon is one too, but inside the tray's panel), and no tooltip.
find_menu() {
    local window info
    for window in $(xdotool search --all --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        info=$(xwininfo -children -id "$window" 2>/dev/null) || continue
        grep -q 'Parent window id: .*(the root window)' <<<"$info" || continue
        grep -q 'Override Redirect State: yes' < <(xwininfo -id "$window" 2>/dev/null) || continue
        xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _TOOLTIP && continue
        echo "$window"
        return 0
    done
    return 1
}

wait_menu() {
    wait_until "${1:-10}" "a menu to pop up" find_menu || fail "no menu popped up"
    find_menu
}

no_menu() {
    ! find_menu
}

# tray_menu KEYS...: pops up the tray menu with a right click and presses the
# keys in it (a menu takes the keyboard while it is open); the keys must
# choose an entry, which closes the menu. An access key of an entry the menu
# does not offer leaves it open and fails.
tray_menu() {
    tray_click 3
    wait_menu >/dev/null || exit 1
    # The menu may open under the pointer; out of its way, no entry is
    # highlighted and the keys start from the menu's ends.
    pointer_to 0 0
    keys "$@"
    wait_until 5 "the tray menu to close" no_menu || fail "the tray menu offers no entry for the keys $*"
}
