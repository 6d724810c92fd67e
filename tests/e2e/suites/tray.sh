# The tray icon: hiding and showing MainWindow, and the tray menu's commands.

test_hide_and_show_through_tray() {
    app_start
    local main
    main=$(open_window "^$MAIN_TITLE\$") || exit 1

    step "hide through the tray menu"
    tray_menu y
    wait_window_gone "^$MAIN_TITLE\$"
    expect_running

    step "the tray menu now offers 显示（&X）"
    tray_menu x
    main=$(open_window "^$MAIN_TITLE\$") || exit 1

    step "hide again, show by double click"
    tray_menu y
    wait_window_gone "^$MAIN_TITLE\$"
    tray_click 1 2
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    expect_running
}

# With MainWindow hidden, "退出（&T）" (the last entry) still ends the program.
test_exit_through_tray_while_hidden() {
    app_start
    local icon
    open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
    icon=$(wait_tray_icon) || exit 1
    tray_menu y
    wait_window_gone "^$MAIN_TITLE\$"
    tray_menu Up Return
    app_wait_exit
    expect_tray_icon_gone "$icon"
}

# "退出（&T）" from the tray while a calculator is open ends the whole program.
test_exit_through_tray_while_calculator_open() {
    app_start
    local icon
    open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
    icon=$(wait_tray_icon) || exit 1
    keys space
    open_window "$(title_regex ProgressionMenuWindow)" >/dev/null || exit 1
    keys Tab Tab space
    open_window "$(title_regex SumWindow)" >/dev/null || exit 1
    tray_menu Up Return
    app_wait_exit
    expect_tray_icon_gone "$icon"
}

# The tray menu works while a calculator is open: it can open another tool on
# top of it.
test_tray_menu_while_calculator_open() {
    app_start
    open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
    keys space
    open_window "$(title_regex ProgressionMenuWindow)" >/dev/null || exit 1
    keys Tab Tab space
    open_window "$(title_regex SumWindow)" >/dev/null || exit 1
    # 图形（&T） is the first of the two entries with the access key T.
    tray_menu Down Down Return
    open_window "$(title_regex FigureKindWindow)" >/dev/null || exit 1
    keys Escape
    wait_window_gone "$(title_regex FigureKindWindow)"
    has_window "$(title_regex SumWindow)" || fail "the calculator closed"
    expect_running
}

# tray_press_drag DX DY: holds the right button down on the icon, checks that
# no menu opens while it is down, drags the pointer by (DX, DY) and lets go.
tray_press_drag() {
    local icon x y w h
    icon=$(wait_tray_icon) || exit 1
    read -r x y w h < <(client_geometry "$icon")
    pointer_to $((x + w / 2)) $((y + h / 2))
    xdotool mousedown 3
    sleep 0.5
    if find_menu >/dev/null; then
        xdotool mouseup 3
        fail "the tray menu opened while the right button was still down"
    fi
    xdotool mousemove_relative -- "$1" "$2"
    sleep 0.2
    xdotool mouseup 3
}

# The menu opens when the right button comes up. With the icon at the bottom
# right the menu lies above the pointer, 退出（&T） right over it: a press that
# drifts up by 8 px before the release must not end the program.
test_tray_menu_opens_on_right_release() {
    app_start
    open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
    tray_press_drag 0 -8
    wait_menu >/dev/null || exit 1
    sleep 0.3
    expect_running
    keys Escape
    wait_until 5 "the tray menu to close" no_menu || fail "Esc left the tray menu open"
    has_window "^$MAIN_TITLE\$" || fail "the main window went"
    expect_running

    step "a plain right click still opens the menu, and its entries still work"
    tray_menu y
    wait_window_gone "^$MAIN_TITLE\$"
    expect_running
}

# A press dragged off the icon before the release is no click: no menu opens.
test_tray_press_dragged_away_opens_nothing() {
    app_start
    open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
    tray_press_drag -60 -60
    sleep 0.5
    find_menu >/dev/null && fail "a menu opened for a press released away from the icon"
    expect_running
    has_window "^$MAIN_TITLE\$" || fail "the main window went"
}
