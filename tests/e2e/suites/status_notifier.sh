# The tray of today's desktops: a StatusNotifier watcher and host on a private
# session bus. The program's item is registered with its tooltip, an exported
# menu and an icon name; the host's calls return at once, and the exported
# menu's 隐藏 and 显示 hide and show MainWindow.
source "$E2E_DIR/desktop_bus.sh"

sni_program_start() {
    bus_start
    sni_start
    app_start
    open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
    wait_until 10 "the item to register" sni_item_registered || fail "the program registered no StatusNotifier item"
}

test_item_registers_with_tooltip_menu_and_icon_name() {
    sni_program_start
    sni properties || fail "the item's properties"
    # Qt's own X tray icon is not there as well.
    tray_icon >/dev/null && fail "an X tray icon besides the StatusNotifier item"
    expect_running
}

test_host_calls_return_at_once() {
    sni_program_start
    local main
    main=$(find_window "^$MAIN_TITLE\$")
    step "Activate is a left click: nothing happens"
    sni call Activate || fail "Activate did not return"
    step "ContextMenu returns, then the menu pops up"
    sni call ContextMenu || fail "ContextMenu did not return"
    wait_menu >/dev/null || exit 1
    keys Escape
    wait_until 5 "the menu to close" no_menu || fail "the menu stays open"
    has_window "^$MAIN_TITLE\$" || fail "MainWindow went away"
    expect_running
}

# Each call opens the menu once, as a user does: the host asks for it, the
# tray handler runs, the entries are read and one is chosen.
test_hide_and_show_through_the_exported_menu() {
    sni_program_start
    local entries
    step "隐藏 hides MainWindow"
    entries=$(sni choose '隐藏（_Y）') || fail "cannot choose 隐藏 among: $entries"
    [ "$entries" = $'等差数列求和（_D）\n图形（_T）\n隐藏（_Y）\n退出（_T）' ] ||
        fail "the menu offers: $entries"
    wait_window_gone "^$MAIN_TITLE\$"
    step "with MainWindow hidden, 显示 is the way back"
    entries=$(sni choose '显示（_X）') || fail "cannot choose 显示 among: $entries"
    [ "$entries" = $'等差数列求和（_D）\n图形（_T）\n显示（_X）\n退出（_T）' ] ||
        fail "with MainWindow hidden the menu offers: $entries"
    open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
    step "退出 ends the program"
    sni choose '退出（_T）' >/dev/null || fail "cannot choose 退出"
    app_wait_exit
}

# A host that opens the menu while a calculator is open: the menu and its
# commands work then too.
test_exported_menu_while_calculator_open() {
    sni_program_start
    keys space
    open_window '^等差数列求和$' >/dev/null || exit 1
    sni choose '图形（_T）' >/dev/null || fail "cannot choose 图形"
    open_window '^请选择你想计算的图形类别。$' >/dev/null || exit 1
    has_window '^等差数列求和$' || fail "the chooser closed"
    expect_running
}
