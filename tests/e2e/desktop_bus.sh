# A private D-Bus session bus inside an end-to-end session, and what today's
# desktops run on it. Sourced by the suites that need them, after session.sh
# and drive.sh.
#   bus_start               a session bus; exports DBUS_SESSION_BUS_ADDRESS
#   accessibility_start     the accessibility bus and registry on it, with
#                           Qt's AT-SPI bridge switched on for the program
#   sni_start               a StatusNotifier watcher and a tray host
#                           (gtk-sni-tray-standalone) on the X display
# Needs: dbus-daemon, gdbus; at-spi2-core and python3-pyatspi;
# status-notifier-watcher, gtk-sni-tray-standalone.

ATSPI_DRIVE="$E2E_DIR/atspi_drive.py"
SNI_WATCHER=org.kde.StatusNotifierWatcher

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || [ -x "$tool" ] ||
            fail "missing $tool: install the tools of scripts/ci-tools.control"
    done
}

bus_start() {
    need_tools dbus-daemon gdbus
    dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$SESSION_DIR/bus" >"$SESSION_DIR/bus.log" 2>&1 &
    session_track $!
    wait_until 10 "the session bus" test -s "$SESSION_DIR/bus" || fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$SESSION_DIR/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

bus_has() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}

accessibility_start() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    need_tools "$launcher" /usr/bin/python3
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "missing pyatspi: install python3-pyatspi"
    "$launcher" --launch-immediately >"$SESSION_DIR/atspi.log" 2>&1 &
    session_track $!
    wait_until 10 "the accessibility bus" bus_has org.a11y.Bus || fail "no accessibility bus"
    # What a screen reader's start switches on for every program of the session.
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null ||
        fail "cannot switch accessibility on"
}

# atspi SCENARIO|tree [NAME]: runs the AT-SPI driver with its own bound.
atspi() {
    timeout --kill-after=2 40 /usr/bin/python3 "$ATSPI_DRIVE" "$@"
}

sni_start() {
    need_tools status-notifier-watcher gtk-sni-tray-standalone
    status-notifier-watcher >"$SESSION_DIR/watcher.log" 2>&1 &
    session_track $!
    wait_until 10 "the StatusNotifier watcher" bus_has "$SNI_WATCHER" || fail "no StatusNotifier watcher"
    gtk-sni-tray-standalone --bottom >"$SESSION_DIR/sni-host.log" 2>&1 &
    session_track $!
    wait_until 10 "a StatusNotifier host" sni_host_registered || fail "no StatusNotifier host registered"
}

sni_host_registered() {
    gdbus call --session --dest "$SNI_WATCHER" --object-path /StatusNotifierWatcher \
        --method org.freedesktop.DBus.Properties.Get "$SNI_WATCHER" IsStatusNotifierHostRegistered \
        2>/dev/null | grep -q true
}

# sni SUBCOMMAND...: the StatusNotifier driver with its own bound.
sni() {
    timeout --kill-after=2 20 /usr/bin/python3 "$E2E_DIR/sni_drive.py" "$@"
}

sni_item_registered() {
    gdbus call --session --dest "$SNI_WATCHER" --object-path /StatusNotifierWatcher \
        --method org.freedesktop.DBus.Properties.Get "$SNI_WATCHER" RegisteredStatusNotifierItems \
        2>/dev/null | grep -q "'"
}
