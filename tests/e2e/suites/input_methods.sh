# Input methods: what ibus commits into a box is typing, held to the box's
# input mode like typed keys. ibus runs on the test's own session bus with
# its settings under the session's folder.
source "$E2E_DIR/desktop_bus.sh"

# ibus_start ENGINE: the ibus daemon with no panel, the engine chosen; the
# program started after it uses it (QT_IM_MODULE, IBUS_ADDRESS).
ibus_start() {
    need_tools ibus-daemon ibus
    bus_start
    export XDG_CONFIG_HOME="$SESSION_DIR/config" XDG_CACHE_HOME="$SESSION_DIR/cache"
    export GSETTINGS_BACKEND=memory
    local address="unix:path=$SESSION_DIR/ibus"
    # The engines wait for a settings component: ibus's own, in memory.
    HOME="$SESSION_DIR" ibus-daemon --panel=disable --emoji-extension=disable --config=/usr/libexec/ibus-memconf \
        --cache=none --address="$address" >"$SESSION_DIR/ibus.log" 2>&1 &
    session_track $!
    export IBUS_ADDRESS=$address QT_IM_MODULE=ibus
    wait_until 15 "the ibus daemon" ibus list-engine >/dev/null 2>&1 || fail "ibus does not answer"
    ibus engine "$1" >/dev/null 2>&1
    wait_until 15 "the engine $1" ibus_engine_is "$1" || fail "ibus does not take the engine $1"
}

ibus_engine_is() {
    [ "$(ibus engine 2>/dev/null)" = "$1" ]
}

# Pinyin composed in 首项 (input mode 3): neither the chosen characters nor
# the raw letters that Enter commits enter the box, so it stays empty and the
# calculator asks for it.
test_pinyin_commits_are_held_to_digits_and_minus() {
    ibus_start libpinyin
    open_sum_window
    step "a composition committed by its first candidate (你好)"
    type_text nihao
    keys space
    sleep 0.5
    keys Return
    expect_message 请输入首项
    wait_active "$SUM"

    step "a composition committed raw by Enter (nihao)"
    type_text nihao
    keys Return
    sleep 0.5
    keys Return
    expect_message 请输入首项
    wait_active "$SUM"
    expect_running
}

# Qt's compose input method commits "é" for a dead acute and "e": a letter is
# no digit, so 首项 stays empty.
test_compose_commit_is_held_to_digits_and_minus() {
    export QT_IM_MODULE=compose
    open_sum_window
    xdotool key dead_acute e
    sleep 0.3
    keys Return
    expect_message 请输入首项
    wait_active "$SUM"
    type_text 7
    keys Return
    expect_message 请输入末项
    expect_running
}
