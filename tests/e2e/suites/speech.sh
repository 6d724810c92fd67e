# What Orca says: the screen reader itself on the session's accessibility
# bus, its speech written to a file by speech-dispatcher's generic module.
source "$E2E_DIR/desktop_bus.sh"
source "$E2E_DIR/suites/progression.sh"

SPOKEN=""

# Starts speech-dispatcher (speech to $SPOKEN, one utterance a line) and
# Orca with its default settings, both configured inside the session.
speech_start() {
    need_tools orca speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_generic
    bus_start
    accessibility_start
    SPOKEN="$SESSION_DIR/spoken.txt"
    : >"$SPOKEN"
    export XDG_CONFIG_HOME="$SESSION_DIR/config" XDG_DATA_HOME="$SESSION_DIR/data"
    export XDG_RUNTIME_DIR="$SESSION_DIR/runtime"
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME/orca"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "tofile" "sd_generic" "tofile.conf"
DefaultModule tofile
LanguageDefaultModule "en" "tofile"
LanguageDefaultModule "zh" "tofile"
DefaultLanguage "zh"
Timeout 0
AudioOutputMethod "alsa"
CONF
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/tofile.conf" <<CONF
GenericExecuteSynth "echo '\$DATA' >> $SPOKEN"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "zh" "zh" "utf-8"
AddVoice "en" "MALE1" "tofile"
AddVoice "zh" "MALE1" "tofile"
CONF
    # The module opens a sound device though it plays nothing: ALSA's null
    # device, named in the .asoundrc of a home of its own.
    printf 'pcm.!default { type null }\n' >"$SESSION_DIR/.asoundrc"
    # In the foreground (--spawn would leave a daemon behind the session),
    # and listening before Orca starts, which would spawn one of its own.
    HOME="$SESSION_DIR" speech-dispatcher --run-single --timeout 0 >"$SESSION_DIR/speechd.log" 2>&1 &
    session_track $!
    wait_until 10 "speech-dispatcher's socket" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
        fail "speech-dispatcher did not start: $(tail -n 5 "$SESSION_DIR/speechd.log")"
    /usr/bin/python3 "$E2E_DIR/orca_session.py" --debug-file="$SESSION_DIR/orca-debug.log" \
        >"$SESSION_DIR/orca.log" 2>&1 &
    session_track $!
    wait_until 20 "Orca on the accessibility bus" orca_registered || fail "Orca did not start"
}

orca_registered() {
    /usr/bin/python3 -c '
import pyatspi, sys
desktop = pyatspi.Registry.getDesktop(0)
sys.exit(0 if any(app and app.name == "orca" for app in desktop) else 1)'
}

spoke() {
    grep -qF -- "$1" "$SPOKEN"
}

# Opens SumWindow from a fresh start, with Orca speaking.
speaking_at_sum_window() {
    speech_start
    start_at_chooser
    keys Tab Tab space
    open_window "$(title_regex SumWindow)" >/dev/null || exit 1
}

# Types 1, 100 and 100 into 首项, 末项 and 项数 (the tab order's first three).
type_sum_inputs() {
    type_text 1
    keys Tab
    type_text 100
    keys Tab
    type_text 100
}

expect_spoken() {
    wait_until 10 "Orca to speak $1" spoke "$1" ||
        fail "Orca did not speak $1; it said: $(tr '\n' '|' <"$SPOKEN")"
}

test_sum_result_spoken_after_enter() {
    speaking_at_sum_window
    type_sum_inputs
    : >"$SPOKEN"
    keys Return
    expect_spoken 5050
    expect_focused_box 100
}

test_sum_result_spoken_after_result_button() {
    speaking_at_sum_window
    type_sum_inputs
    keys Tab Tab
    wait_until 10 "Orca to speak the button" spoke "结果" || fail "the focus is not on 结果"
    : >"$SPOKEN"
    keys space
    expect_spoken 5050
    expect_running
}

# The message box's text is spoken once, not as its label and again as its
# description.
test_prompt_spoken_once() {
    speaking_at_sum_window
    : >"$SPOKEN"
    keys Return
    expect_spoken 请输入首项
    expect_spoken 确定
    [ "$(grep -o 请输入首项 "$SPOKEN" | wc -l)" -eq 1 ] ||
        fail "the prompt was spoken more than once: $(tr '\n' '|' <"$SPOKEN")"
}
