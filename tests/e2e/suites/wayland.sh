# The program in a Wayland session (weston, headless): it starts on the
# wayland platform without a word about the tray, its main window is drawn
# on the compositor's screen, and 退出（&T） ends it with exit code 0.
source "$E2E_DIR/desktop_bus.sh"
source "$E2E_DIR/wayland_session.sh"

SILVER_FACE='#E0DFE3'   # the silver theme's window face

face_pixels() {
    convert "$1" -fill black +opaque "$SILVER_FACE" -fill white -opaque "$SILVER_FACE" \
        -colorspace Gray -format '%[fx:round(mean*w*h)]' info:
}

main_window_drawn() {
    wayland_screenshot "$SESSION_DIR/wayland.png" && (($(face_pixels "$SESSION_DIR/wayland.png") > 10000))
}

wayland_program_start() {
    wayland_start
    bus_start
    accessibility_start
    app_start_wayland
}

test_main_window_maps_on_wayland() {
    wayland_program_start
    step "the main window is on the compositor's screen"
    # MainWindow shows about 24,000 pixels of the face colour around its
    # buttons; nothing on weston's own desktop has that colour.
    wait_until 20 "MainWindow on the Wayland screen" main_window_drawn ||
        fail "MainWindow is not drawn on the compositor's screen"
    if [ -n "${LANZHOU_E2E_ARTIFACTS:-}" ]; then
        mkdir -p "$LANZHOU_E2E_ARTIFACTS" && cp "$SESSION_DIR/wayland.png" "$LANZHOU_E2E_ARTIFACTS/wayland-main-window.png"
    fi
    step "it is a frame over AT-SPI, and 退出（&T） ends the program"
    atspi main_window_exit || fail "MainWindow over AT-SPI"
    app_wait_exit
    ! grep -n 'QObject::connect\|systemTrayWindowChanged' "$SESSION_DIR/app.log" ||
        fail "the program warned at start-up"
}

# Docks and task bars match a Wayland window to its desktop entry by its
# app_id; the client's own protocol log (WAYLAND_DEBUG) shows the one it sets.
test_app_id_is_the_desktop_entry_id() {
    wayland_start
    WAYLAND_DEBUG=client app_start_wayland
    step "the main window's app_id is $LANZHOU_E2E_DESKTOP_ID"
    wait_until 20 "the main window's app_id" grep -q 'xdg_toplevel@[0-9]*\.set_app_id(' "$SESSION_DIR/app.log" ||
        fail "the program set no app_id"
    grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$SESSION_DIR/app.log" | sort -u >"$SESSION_DIR/app_ids"
    [ "$(sed 's/.*set_app_id("\(.*\)")/\1/' "$SESSION_DIR/app_ids" | sort -u)" = "$LANZHOU_E2E_DESKTOP_ID" ] ||
        fail "app_id is not $LANZHOU_E2E_DESKTOP_ID: $(cat "$SESSION_DIR/app_ids")"
    expect_running
}

# Wherever the compositor places the windows, modal loads, message boxes and the
# figure windows replacing one another work as on X11.
test_sum_on_wayland() {
    wayland_program_start
    atspi sum || fail "the sum flow on Wayland"
    expect_running
}

test_figure_windows_on_wayland() {
    wayland_program_start
    atspi roles_figures || fail "the figure windows on Wayland"
    expect_running
}

# A StatusNotifier host (on the session's X display; the bus is the same):
# the item registers, a ContextMenu call returns and leaves no menu of the
# program's own waiting (which would keep the program from ending), and the
# exported menu hides and shows MainWindow.
test_status_notifier_on_wayland() {
    wayland_start
    bus_start
    accessibility_start
    sni_start
    app_start_wayland
    wait_until 10 "the item to register" sni_item_registered || fail "the program registered no StatusNotifier item"
    sni properties >/dev/null || fail "the item's properties"
    local entries
    entries=$(sni choose '隐藏（_Y）') || fail "cannot choose 隐藏 among: $entries"
    entries=$(sni choose '显示（_X）') || fail "with MainWindow hidden the menu offers: $entries"
    sni call ContextMenu || fail "ContextMenu did not return"
    atspi main_window_exit || fail "MainWindow over AT-SPI"
    app_wait_exit
    ! grep -n 'QObject::connect\|systemTrayWindowChanged' "$SESSION_DIR/app.log" ||
        fail "the program warned at start-up"
}
