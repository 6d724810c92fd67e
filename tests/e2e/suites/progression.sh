# The progression chooser and calculators, by keyboard.

CHOOSER_TITLE=$(title_regex ProgressionMenuWindow)

# From a fresh start to the chooser: the first button of MainWindow's tab
# order is 等差数列求和 and has the focus. Sets CHOOSER.
start_at_chooser() {
    app_start
    open_window "^$MAIN_TITLE\$" >/dev/null || exit 1
    keys space
    CHOOSER=$(open_window "$CHOOSER_TITLE") || exit 1
}

# The chooser's tab order: 求项数, 求末项, 求和, 求首项.
test_sum_by_keyboard() {
    local sum main
    start_at_chooser
    keys Tab Tab space
    sum=$(open_window "$(title_regex SumWindow)") || exit 1
    # Tab order 编辑框1 (首项), 编辑框3 (末项), 编辑框2 (项数), 编辑框4.
    type_text 1
    keys Tab
    type_text 100
    keys Tab
    type_text 100
    keys Return
    keys Tab
    expect_focused_box 5050

    keys Escape
    wait_window_gone "$(title_regex SumWindow)"
    wait_active "$CHOOSER"
    keys Escape
    wait_window_gone "$CHOOSER_TITLE"
    main=$(find_window "^$MAIN_TITLE\$")
    wait_active "$main"
    expect_running
}

# An empty input is answered with its prompt; after the prompt is dismissed
# the calculator goes on where it was.
test_empty_input_prompt() {
    local sum
    start_at_chooser
    keys Tab Tab space
    sum=$(open_window "$(title_regex SumWindow)") || exit 1
    keys Return
    expect_message 请输入首项
    wait_active "$sum"
    type_text 1
    keys Tab Return
    expect_message 请输入末项
    wait_active "$sum"
    type_text 2
    keys Tab
    type_text 3
    keys Return Tab
    expect_focused_box 4
}

# 求首项 and 求项数 both open 求首项; 求末项 opens 求末项.
test_first_and_last_term() {
    local window
    start_at_chooser
    keys Tab Tab Tab space
    window=$(open_window "$(title_regex FirstTermWindow)") || exit 1
    # Tab order 编辑框3 (末项), 编辑框2 (项数), 编辑框1 (公差), 编辑框4.
    type_text 10; keys Tab; type_text 4; keys Tab; type_text 3; keys Return Tab
    expect_focused_box 1
    keys Escape
    wait_active "$CHOOSER"

    keys Tab space
    window=$(open_window "$(title_regex FirstTermWindow)") || exit 1
    type_text 1; keys Tab; type_text 2; keys Tab; type_text 2; keys Return Tab
    expect_focused_box -1
    keys Escape
    wait_active "$CHOOSER"

    keys Tab space
    window=$(open_window "$(title_regex LastTermWindow)") || exit 1
    # Tab order 编辑框3 (首项), 编辑框1 (项数), 编辑框2 (公差), 编辑框4.
    type_text 1; keys Tab; type_text 4; keys Tab; type_text 3; keys Return Tab
    expect_focused_box 10
}
