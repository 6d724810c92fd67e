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
    open_window '^请选择你想计算的图形类别。$' >/dev/null || exit 1
    keys Escape
    wait_window_gone '^请选择你想计算的图形类别。$'
    wait_active "$main"
    keys Tab space
    expect_message "制作中，有建议者请发送到我的邮箱（$CONTACT_ADDRESS）"
    wait_active "$main"
    keys shift+Tab shift+Tab shift+Tab space
    open_window '^等差数列求和$' >/dev/null || exit 1
}

# "退出（&T）" from the menu bar: the last entry of "功能（&G）".
test_exit_through_menu() {
    app_start
    local main icon
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    icon=$(wait_tray_icon) || exit 1
    keys alt+g
    wait_menu >/dev/null || exit 1
    keys Up Return
    app_wait_exit
    expect_tray_icon_gone "$icon"
}

test_exit_through_close_box() {
    app_start
    local main icon
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    icon=$(wait_tray_icon) || exit 1
    click_close_box "$main"
    app_wait_exit
    expect_tray_icon_gone "$icon"
}

test_exit_through_escape() {
    app_start
    local main icon
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    icon=$(wait_tray_icon) || exit 1
    keys Escape
    app_wait_exit
    expect_tray_icon_gone "$icon"
}

# The window manager's close keystroke closes like the close box.
test_exit_through_alt_f4() {
    app_start
    local main icon
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    icon=$(wait_tray_icon) || exit 1
    keys alt+F4
    app_wait_exit
    expect_tray_icon_gone "$icon"
}
