# Keyboard users see where the focus is: the focused push button carries the
# silver theme's dotted focus frame, and Tab moves it.

FOCUS_COLOUR='#464660'   # the dotted focus frame of the silver theme

# focus_dots IMAGE LEFT TOP WIDTH HEIGHT: pixels of the focus frame's colour
# inside a control of MainWindow (client-area coordinates of the definition).
focus_dots() {
    convert "$1" -crop "$4x$5+$2+$(($3 + MENU_BAR_HEIGHT))" +repage txt:- | grep -ci "$FOCUS_COLOUR"
}

shot_of() {
    import -window "$1" "$2" 2>/dev/null && [ -s "$2" ]
}

focus_moved_to_second_button() {
    shot_of "$1" "$SESSION_DIR/after.png" && (($(focus_dots "$SESSION_DIR/after.png" 136 64 104 32) > 0))
}

test_tab_shows_the_focus_on_push_buttons() {
    app_start
    local main
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    # The first button of the tab order has the focus from the start.
    wait_until 10 "the focus frame on 等差数列求和" \
        eval 'shot_of "$main" "$SESSION_DIR/before.png" && (($(focus_dots "$SESSION_DIR/before.png" 16 16 104 32) > 0))' ||
        fail "等差数列求和 shows no focus frame"
    (($(focus_dots "$SESSION_DIR/before.png" 136 64 104 32) == 0)) || fail "待添加1 shows a focus frame before it has the focus"

    step "Tab moves the focus to 待添加1, and the frame with it"
    keys Tab
    wait_until 10 "the focus frame on 待添加1" focus_moved_to_second_button "$main" ||
        fail "待添加1 shows no focus frame after Tab"
    (($(focus_dots "$SESSION_DIR/after.png" 16 16 104 32) == 0)) || fail "等差数列求和 keeps its focus frame"
    if [ -n "${LANZHOU_E2E_ARTIFACTS:-}" ]; then
        mkdir -p "$LANZHOU_E2E_ARTIFACTS" && cp "$SESSION_DIR/after.png" "$LANZHOU_E2E_ARTIFACTS/focused-push-button.png"
    fi
    expect_running
}

# Hidden to the tray and shown again, the window gives the focus back to the
# button that had it.
test_hide_and_show_keep_the_focus() {
    app_start
    local main
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    wait_tray_icon >/dev/null || exit 1
    keys Tab
    wait_until 10 "the focus frame on 待添加1" focus_moved_to_second_button "$main" ||
        fail "待添加1 shows no focus frame after Tab"
    step "hide through 功能, show by a double click on the icon"
    keys alt+g y
    wait_window_gone "^$MAIN_TITLE\$" || fail "the window did not hide"
    tray_click 1 2
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    wait_until 10 "the focus frame on 待添加1" focus_moved_to_second_button "$main" ||
        fail "the focus did not come back to 待添加1"
    (($(focus_dots "$SESSION_DIR/after.png" 16 16 104 32) == 0)) || fail "等差数列求和 has the focus frame too"
    expect_running
}
