# MainWindow at start-up, its keyboard handling and the ways out of the program.

# Start-up: MainWindow shown and active, its frame centred on the screen, fixed
# in size with a close box only, and the icon in the notification area.
test_startup_centred_with_tray_icon() {
    app_start
    local main x y w h
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    wait_tray_icon >/dev/null || exit 1

    read -r x y w h < <(frame_geometry "$main")
    step "frame ${w}x${h} at $x,$y"
    local dx=$((x - (SCREEN_WIDTH - w) / 2)) dy=$((y - (SCREEN_HEIGHT - h) / 2))
    ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) ||
        fail "MainWindow is not centred: frame at $x,$y, ${w}x${h} (off by $dx,$dy)"

    local hints
    hints=$(xprop -id "$main" WM_NORMAL_HINTS)
    local min max
    min=$(sed -n 's/.*minimum size: //p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: //p' <<<"$hints")
    [ -n "$min" ] && [ "$min" = "$max" ] || fail "MainWindow can be resized (minimum '$min', maximum '$max')"
    # Motif decoration bits: 0x20 minimise box, 0x40 maximise box.
    local decorations
    decorations=$(xprop -id "$main" _MOTIF_WM_HINTS | sed -n 's/.*= *[^,]*, *[^,]*, *\([^,]*\),.*/\1/p')
    [ -n "$decorations" ] && (((decorations & 0x60) == 0)) ||
        fail "MainWindow asks for a minimise or maximise box (decorations $decorations)"
    expect_running
}

# Tab visits the four buttons in the order 等差数列求和, 待添加1, 图形, 待添加:
# the third stop opens the figure chooser, the second and fourth show the
# under-construction message.
test_tab_order_and_under_construction_message() {
    app_start
    local main
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    keys Tab space
    expect_message "制作中，有建议者请发送到我的邮箱（$CONTACT_ADDRESS）"
    wait_active "$main"
    keys Tab space
    open_window "$(title_regex FigureKindWindow)" >/dev/null || exit 1
    keys Escape
    wait_window_gone "$(title_regex FigureKindWindow)"
    wait_active "$main"
    keys Tab space
    expect_message "制作中，有建议者请发送到我的邮箱（$CONTACT_ADDRESS）"
    wait_active "$main"
    keys shift+Tab shift+Tab shift+Tab space
    open_window "$(title_regex ProgressionMenuWindow)" >/dev/null || exit 1
}

# expect_exit_by ACTION ARGS...: from a fresh start, ACTION (MAIN holds
# MainWindow's id) ends the program with exit code 0 and takes the tray icon
# with it.
expect_exit_by() {
    app_start
    local icon
    MAIN=$(open_window "^$MAIN_TITLE\$") || exit 1
    icon=$(wait_tray_icon) || exit 1
    "$@"
    app_wait_exit
    expect_tray_icon_gone "$icon"
}

# "退出（&T）" from the menu bar: the last entry of "功能（&G）".
exit_through_menu_bar() {
    keys alt+g
    wait_menu >/dev/null || exit 1
    keys Up Return
}

close_main() {
    click_close_box "$MAIN"
}

test_exit_through_menu() {
    expect_exit_by exit_through_menu_bar
}

test_exit_through_close_box() {
    expect_exit_by close_main
}

test_exit_through_escape() {
    expect_exit_by keys Escape
}

# The window manager's close keystroke closes like the close box.
test_exit_through_alt_f4() {
    expect_exit_by keys alt+F4
}
