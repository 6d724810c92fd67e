# Windows activated out of turn through the window manager, as its task bar
# or Alt+Tab does (a _NET_ACTIVE_WINDOW request), while a modal window or a
# message box holds them back.

# activate_held_back WINDOW HOLDER: asks the window manager to activate
# WINDOW and waits until it has done so and HOLDER, the window holding WINDOW
# back, is the active window again. WINDOW's focus events are watched, so a
# request the window manager has not yet carried out cannot pass for one
# undone by the program (the root window's _NET_ACTIVE_WINDOW cannot show
# this: a watcher reads its value late and may never see the short change).
activate_held_back() {
    local events="$SESSION_DIR/focus-$1.log"
    xev -id "$1" -event focus -event property >"$events" 2>/dev/null &
    session_track $!
    # A property of our own set on the window shows once xev is listening.
    wait_until 5 "xev to watch window $1" \
        sh -c 'xprop -id "$1" -f _LANZHOU_E2E_PROBE 8s -set _LANZHOU_E2E_PROBE 1 && grep -q _LANZHOU_E2E_PROBE "$2"' \
        probe "$1" "$events" || exit 1
    step "activating $1 through the window manager"
    xdotool windowactivate "$1"  # no --sync: that waits for WINDOW to stay active
    wait_until 10 "window $1 to get the focus" grep -q '^FocusIn' "$events" ||
        fail "the window manager did not activate window $1"
    wait_active "$2"
}

# MainWindow under the chooser under the sum calculator: activating either
# held-back window brings the innermost one, the calculator, to the front,
# and the keyboard is its: Esc closes it.
test_held_back_windows_activated_bring_the_modal_window_back() {
    local main chooser sum
    app_start
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    keys space
    chooser=$(open_window '^等差数列求和$') || exit 1
    keys Tab Tab space
    sum=$(open_window '^求和$') || exit 1
    activate_held_back "$main" "$sum"
    activate_held_back "$chooser" "$sum"
    keys Escape
    wait_window_gone '^求和$'
    wait_active "$chooser"
    expect_running
}

# The under-construction message box holds MainWindow back the same way;
# Enter, the message box's OK, then reaches it.
test_held_back_window_activated_brings_the_message_box_back() {
    local main box
    app_start
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    keys Tab space
    box=$(open_window "^$MESSAGE_TITLE\$") || exit 1
    activate_held_back "$main" "$box"
    keys Return
    wait_window_gone "^$MESSAGE_TITLE\$"
    wait_active "$main"
    expect_running
}
