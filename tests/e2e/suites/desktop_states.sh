# What a user meets beyond the plain steps: minimised windows, clicks on
# held-back windows, the tray's host going away, the fonts inside group boxes,
# the text cursor of edit boxes that lost the focus.

CHOOSER_TITLE='^等差数列求和$'
KIND_TITLE='^请选择你想计算的图形类别。$'
PLANE_TITLE='^图形（平面）$'
# MainWindow's 图形计算 button, in client coordinates below the menu bar.
FIGURES_BUTTON="136 $((16 + MENU_BAR_HEIGHT)) 104 32"

# The ICCCM state the window manager gives a window: Normal, Iconic, or
# nothing once it is withdrawn.
wm_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'
}

has_wm_state() {
    [ "$(wm_state "$1")" = "$2" ]
}

wait_wm_state() {
    wait_until "${3:-10}" "window $1 to be $2" has_wm_state "$1" "$2" ||
        fail "window $1 is '$(wm_state "$1")', expected $2"
}

# minimise WINDOW: the request a window manager's minimise box makes.
minimise() {
    xdotool windowminimize "$1"
    wait_wm_state "$1" Iconic
}

expect_normal_and_active() {
    wait_wm_state "$1" Normal
    wait_active "$1"
}

start_at_main() {
    app_start
    MAIN=$(open_window "^$MAIN_TITLE\$") || exit 1
    wait_tray_icon >/dev/null || exit 1
}

test_minimised_main_window_back_on_double_click() {
    start_at_main
    minimise "$MAIN"
    tray_click 1 2
    expect_normal_and_active "$MAIN"
    expect_running
}

test_minimised_main_window_back_through_hide_and_show() {
    start_at_main
    minimise "$MAIN"
    tray_menu y
    wait_window_gone "^$MAIN_TITLE\$"
    tray_menu x
    expect_normal_and_active "$MAIN"
    step "the window keeps the keyboard: Esc ends the program"
    keys Escape
    app_wait_exit
}

# The tray menu's 等差数列求和（&D） brings the open chooser to the front.
test_minimised_tool_window_back_from_tray_menu() {
    local chooser
    start_at_main
    keys space
    chooser=$(open_window "$CHOOSER_TITLE") || exit 1
    minimise "$chooser"
    tray_menu d
    expect_normal_and_active "$chooser"
    [ "$(xdotool search --all --onlyvisible --pid "$APP_PID" --name "$CHOOSER_TITLE" | wc -l)" -eq 1 ] ||
        fail "a second chooser opened"
}

# A click on a held-back window neither acts nor moves its focus: Space after
# the tool window has closed still presses 等差数列求和, which had the focus.
test_click_on_held_back_window_keeps_its_focus() {
    local chooser
    start_at_main
    keys space
    chooser=$(open_window "$CHOOSER_TITLE") || exit 1
    # The chooser opens over MainWindow's buttons: out of their way.
    xdotool windowmove --sync "$chooser" 0 0
    click_control "$MAIN" $FIGURES_BUTTON
    wait_active "$chooser"
    no_window "$KIND_TITLE" || fail "the held-back 图形计算 opened the figure chooser"
    keys Escape
    wait_window_gone "$CHOOSER_TITLE"
    wait_active "$MAIN"
    keys space
    open_window "$CHOOSER_TITLE" >/dev/null || exit 1
    no_window "$KIND_TITLE" || fail "Space pressed 图形计算: the click moved the focus"
}

# 显示 while a tool window is open shows MainWindow beneath it: the tool window
# keeps the keyboard (Esc closes it and not MainWindow).
test_show_while_tool_window_open_keeps_it_in_front() {
    local chooser
    start_at_main
    keys space
    chooser=$(open_window "$CHOOSER_TITLE") || exit 1
    tray_menu y
    wait_window_gone "^$MAIN_TITLE\$"
    wait_active "$chooser"
    tray_menu x
    wait_window "^$MAIN_TITLE\$" >/dev/null || exit 1
    wait_wm_state "$MAIN" Normal
    wait_active "$chooser"
    step "double click on the icon: the same"
    tray_click 1 2
    wait_active "$chooser"
    keys Escape
    wait_window_gone "$CHOOSER_TITLE"
    wait_active "$MAIN"
    expect_running
}

# The tray's host ends while MainWindow is hidden: the window comes back
# minimised, on the desktop's list of windows, from where it can be restored.
test_main_window_reachable_when_tray_host_goes() {
    start_at_main
    tray_menu y
    wait_window_gone "^$MAIN_TITLE\$"
    kill "$SESSION_TRAY_PID"
    wait_until 10 "the window manager to list MainWindow" session_manages "$MAIN" ||
        fail "MainWindow stays unreachable after the tray has gone"
    wait_wm_state "$MAIN" Iconic
    xdotool windowactivate "$MAIN"
    expect_normal_and_active "$MAIN"
    expect_running
}

# ink IMAGE X Y W H: the darkness of the last glyph (12 columns, the height of
# both fonts below) of the text in the rectangle: the sum of 255 - grey over
# its pixels darker than the background and frames (grey below 160).
ink() {
    convert "$1" +repage -crop "$4x$5+$2+$3" +repage -colorspace Gray -depth 8 txt:- | awk -F'[ ,:()]+' '
        NR > 1 { grey[$1 "," $2] = $4; if ($4 < 128) dark[$1] = 1; if ($1 > w) w = $1; if ($2 > h) h = $2 }
        END {
            last = -1
            for (x = 0; x <= w; x++) if (dark[x]) last = x
            sum = 0
            for (x = last - 11; x <= last; x++) for (y = 0; y <= h; y++) if (grey[x "," y] < 160) sum += 255 - grey[x "," y]
            print sum
        }'
}

# The radio boxes inside the group boxes store no font: their captions are
# drawn in the default user-interface font, not in the group box's bold
# 12-pixel 宋体. Both 长方形 and the group's 图形 end in 形, so the glyph
# drawn in both fonts is compared: the bold one has far more ink.
test_radio_captions_in_group_boxes_use_the_default_font() {
    local plane kind x y w h shot group radio
    start_at_main
    click_control "$MAIN" $FIGURES_BUTTON
    kind=$(open_window "$KIND_TITLE") || exit 1
    click_at "$kind" 124 36
    plane=$(open_window "$PLANE_TITLE") || exit 1
    # The pointer away from the window: no control is drawn hovered.
    pointer_to 0 0
    read -r x y w h < <(client_geometry "$plane")
    shot="$SESSION_DIR/plane.png"
    import -window root -crop "${w}x${h}+$x+$y" "$shot" || fail "no screenshot"
    # The caption of 分组框1 in its top edge, and the radio box 长方形 (8, 16
    # in the group box at 8, 5 of the client area).
    group=$(ink "$shot" 8 0 80 19)
    radio=$(ink "$shot" 16 21 56 16)
    step "形 in the group's caption: $group, in 长方形: $radio"
    ((group > 0 && radio > 0)) || fail "no caption found (group $group, radio $radio)"
    ((radio * 4 < group * 3)) || fail "长方形 is drawn in the group box's bold font (ink $radio against $group)"
}

# Only the focused edit box draws a text cursor: after copying the result and
# clicking into 首项, the result box looks as it did before it was ever
# focused (its selection hidden, no cursor).
test_result_box_shows_no_cursor_after_copy() {
    local sum x y w h before after differing
    start_at_main
    keys space
    open_window "$CHOOSER_TITLE" >/dev/null || exit 1
    keys Tab Tab space
    sum=$(open_window '^求和$') || exit 1
    fill_box "$sum" 160 40 56 40 100
    fill_box "$sum" 88 40 56 40 100
    fill_box "$sum" 16 40 56 40 1
    keys Return
    pointer_to 0 0
    # 编辑框4, the result box, at 96, 96 (112 × 48).
    read -r x y w h < <(client_geometry "$sum")
    before="$SESSION_DIR/result-before.png"
    after="$SESSION_DIR/result-after.png"
    wait_until 5 "the result" result_shown "$x" "$y" || fail "no result drawn"
    import -window root -crop "112x48+$((x + 96))+$((y + 96))" "$before" || fail "no screenshot"
    click_control "$sum" 96 96 112 48
    [ "$(copy_with ctrl+a ctrl+c)" = 5050 ] || fail "the result box does not hold 5050"
    click_control "$sum" 16 40 56 40
    pointer_to 0 0
    expect_focused_box 1
    # The focus is back in 首项, with its text selected: click once more so
    # that nothing in the result box can differ but a cursor.
    click_control "$sum" 16 40 56 40
    pointer_to 0 0
    import -window root -crop "112x48+$((x + 96))+$((y + 96))" "$after" || fail "no screenshot"
    differing=$(compare -metric AE "$before" "$after" null: 2>&1)
    [ "$differing" = 0 ] || {
        cp "$before" "$after" "${LANZHOU_E2E_ARTIFACTS:-$PWD}/" 2>/dev/null
        fail "the result box changed after losing the focus ($differing pixels): a second cursor"
    }
}

# The result box of SumWindow at X, Y (its client area) shows some text.
result_shown() {
    local shot="$SESSION_DIR/result-now.png" dark
    import -window root -crop "112x48+$(($1 + 96))+$(($2 + 96))" "$shot" 2>/dev/null || return 1
    dark=$(convert "$shot" +repage -colorspace Gray -threshold 50% -format '%[fx:round((1-mean)*w*h)]' info:)
    ((dark > 10))
}

# A private session bus for the accessibility tree: the program and
# popup_entries.py meet on it. Call before app_start.
accessibility_start() {
    local bus="$SESSION_DIR/session-bus"
    dbus-daemon --session --nofork --print-address=1 >"$bus" 2>"$SESSION_DIR/dbus.log" &
    session_track $!
    wait_until 10 "the session bus" test -s "$bus" || fail "no session bus: $(cat "$SESSION_DIR/dbus.log")"
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$bus")
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The translations of Qt's QLineEdit context menu texts in the .qm file, in the
# menu's order, without the access-key marks.
translated_edit_menu() {
    local ts="$SESSION_DIR/qtbase.ts" source
    "${LANZHOU_E2E_LCONVERT:?no lconvert}" -i "${LANZHOU_E2E_QT_TRANSLATION:?no translation file}" -of ts -o "$ts" ||
        fail "cannot read $LANZHOU_E2E_QT_TRANSLATION"
    for source in '&amp;Undo' '&amp;Redo' 'Cu&amp;t' '&amp;Copy' '&amp;Paste' 'Delete' 'Select All'; do
        awk -v source="<source>$source</source>" '
            /<name>/ { inside = ($0 ~ /<name>QLineEdit<\/name>/) }
            inside && index($0, source) { wanted = 1; next }
            wanted && /<translation/ { sub(/.*<translation[^>]*>/, ""); sub(/<\/translation>.*/, ""); print; exit }' "$ts"
    done | sed 's/&amp;/\&/g; s/&//'
}

# The edit box's context menu (Qt's own) reads Qt's Simplified Chinese texts,
# whatever the locale (the session's is C.UTF-8).
test_edit_box_context_menu_in_chinese() {
    local sum expected got listener attempt
    expected=$(translated_edit_menu) || exit 1
    [ "$(wc -l <<<"$expected")" -eq 7 ] || fail "the translation lacks some of the menu's texts: $expected"
    accessibility_start
    start_at_main
    keys space
    open_window "$CHOOSER_TITLE" >/dev/null || exit 1
    keys Tab Tab space
    sum=$(open_window '^求和$') || exit 1
    # The program hears of a new listener a moment after it has registered:
    # a menu shown before then is opened again.
    for attempt in 1 2 3; do
        rm -f "$SESSION_DIR/listening"
        /usr/bin/python3 "$E2E_DIR/popup_entries.py" "$APP_PID" "$SESSION_DIR/listening" 5 >"$SESSION_DIR/entries" &
        listener=$!
        wait_until 10 "the accessibility listener" test -e "$SESSION_DIR/listening" || fail "popup_entries.py did not start"
        # 首项 (16, 40, 56 × 40), right button.
        click_at "$sum" 44 60 3
        wait_menu >/dev/null || exit 1
        wait "$listener" && break
        keys Escape
        wait_until 5 "the menu to close" no_menu || fail "the context menu stays open"
    done
    got=$(cut -f1 "$SESSION_DIR/entries")
    step "the context menu: $(tr '\n' ' ' <<<"$got")"
    [ "$got" = "$expected" ] || fail "the context menu reads
$got
expected
$expected"
    keys Escape
}
