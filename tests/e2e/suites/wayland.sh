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
