# A long text in 首项 of 等差数列求和 through real X input: word keys, double
# clicks, undo and cuts act on the whole text, not on the part on screen.

SUM_FIRST="16 40 56 40"  # 编辑框1 (首项), as in SumWindow's definition

# paste_into_box TEXT: puts TEXT on the clipboard and pastes it with Ctrl+V.
paste_into_box() {
    printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1
    wait_until 5 "the clipboard to hold the text" clipboard_changed || fail "the clipboard was not set"
    keys ctrl+v
}

# repeated TEXT COUNT: TEXT COUNT times over.
repeated() {
    local out="" i
    for ((i = 0; i < $2; i++)); do out+=$1; done
    printf '%s' "$out"
}

# expect_long_box TEXT: the focused box holds TEXT; a failure tells the
# lengths and where the texts part, not thousands of digits.
expect_long_box() {
    local got at=0
    got=$(copy_with ctrl+a ctrl+c) || exit 1
    [ "$got" = "$1" ] && return 0
    while [ "${got:at:1}" = "${1:at:1}" ]; do at=$((at + 1)); done
    fail "the box holds ${#got} characters, expected ${#1}; they part at $at"
}

test_word_key_reaches_the_start_of_a_long_number() {
    local digits
    open_sum_window
    digits=$(repeated 7 5000)
    paste_into_box "$digits"
    keys ctrl+Left
    type_text -
    expect_long_box "-$digits"
}

test_double_click_selects_and_copies_the_whole_number() {
    local digits x y w h got
    open_sum_window
    digits=$(repeated 3 5000)
    paste_into_box "$digits"
    clipboard_reset || fail "cannot reset the clipboard"
    read -r x y w h < <(client_geometry "$SUM")
    set -- $SUM_FIRST
    pointer_to $((x + ($1 + $3 / 2) * E2E_SCALE)) $((y + ($2 + $4 / 2) * E2E_SCALE))
    xdotool click --repeat 2 --delay 80 1
    keys ctrl+c
    wait_until 5 "the clipboard to change" clipboard_changed || fail "nothing was copied"
    got=$(clipboard_get)
    [ "$got" = "$digits" ] || fail "copied ${#got} of the number's ${#digits} digits"
    got=$(xclip -selection primary -o 2>/dev/null)
    [ "$got" = "$digits" ] || fail "the X selection holds ${#got} of ${#digits} digits"
}

test_undo_after_select_all_and_delete_brings_the_text_back() {
    local digits
    open_sum_window
    digits=$(repeated 1234567890 20000)
    paste_into_box "$digits"
    keys ctrl+a Delete ctrl+z
    expect_long_box "$digits"
}

test_left_on_a_long_selection_goes_to_its_start() {
    local digits
    open_sum_window
    digits=$(repeated 5 3000)
    paste_into_box "$digits"
    keys ctrl+a Left
    type_text -
    expect_long_box "-$digits"
}

test_a_cut_of_characters_outside_the_bmp_takes_whole_characters() {
    local text got
    open_sum_window
    text=$(repeated 𝟏𝟐 1500)
    paste_into_box "$text"
    keys End
    xdotool key --delay 5 --repeat 600 shift+Left
    clipboard_reset || fail "cannot reset the clipboard"
    keys ctrl+x
    wait_until 5 "the clipboard to change" clipboard_changed || fail "nothing was cut"
    got=$(clipboard_get)
    [ "$got" = "$(repeated 𝟏𝟐 300)" ] || fail "the cut holds ${#got} characters, expected 600 whole ones"
    expect_long_box "$(repeated 𝟏𝟐 1200)"
}
