# A screen reader's view of the program over AT-SPI: roles and states window
# by window, and the sum calculator used through AT-SPI alone.
source "$E2E_DIR/desktop_bus.sh"

accessible_program_start() {
    bus_start
    accessibility_start
    app_start
    open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
}

test_roles_of_progression_windows() {
    accessible_program_start
    atspi roles_progression || fail "the progression windows as a screen reader finds them"
    expect_running
}

test_roles_of_figure_windows() {
    accessible_program_start
    atspi roles_figures || fail "the figure windows as a screen reader finds them"
    expect_running
}

test_sum_through_atspi_alone() {
    accessible_program_start
    atspi sum || fail "the sum flow through AT-SPI"
    expect_running
}

# The modal hold over AT-SPI: a held-back window's menu items and buttons do
# nothing and say they are not sensitive; once the hold ends they answer again.
test_held_back_main_window_over_atspi() {
    accessible_program_start
    atspi held_main_window || fail "the held-back main window over AT-SPI"
    expect_running
    keys Escape
    wait_window_gone "$(title_regex ProgressionMenuWindow)"
    atspi main_window_released || fail "the main window after the chooser closed"
    expect_running
}

test_held_back_calculator_text_over_atspi() {
    accessible_program_start
    atspi held_calculator_text || fail "writes to a held-back calculator's boxes"
    expect_running
}

test_two_quick_presses_open_one_window() {
    accessible_program_start
    atspi two_quick_presses || fail "two press actions a moment apart"
    expect_running
}
