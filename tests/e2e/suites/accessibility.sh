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
