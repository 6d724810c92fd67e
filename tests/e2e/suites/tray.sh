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
