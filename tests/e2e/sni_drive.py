#!/usr/bin/python3
"""Talks to the program's StatusNotifier item the way a tray host does, on the
session bus of $DBUS_SESSION_BUS_ADDRESS.

    sni_drive.py properties        prints the item's properties (images as
                                   their sizes) and checks tooltip, menu path
                                   and icon name
    sni_drive.py call METHOD       calls ContextMenu or Activate at (0, 0);
                                   fails unless it returns within 5 s
    sni_drive.py entries           asks for the menu as a host about to show
                                   it does, prints its visible entries
    sni_drive.py choose LABEL      the same, then chooses the entry LABEL
                                   (as the host shows it: "_" marks the key);
                                   one opening of the menu, as a user's
"""

import sys

from gi.repository import Gio, GLib

from drive_outcome import Failure, outcome

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
TOOLTIP = "岚舟等差数列求和"
ICON_NAME = "lanzhou-math"
CALL_BOUND_MS = 5000  # a host gives up on a call after a while; so do we


def bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(name, path, interface, method, args=None, reply=None):
    try:
        return bus().call_sync(name, path, interface, method, args, reply and GLib.VariantType(reply),
                               Gio.DBusCallFlags.NONE, CALL_BOUND_MS, None)
    except GLib.Error as error:
        raise Failure(f"{interface}.{method}: {error.message}") from error


def get(name, path, interface, prop):
    return call(name, path, "org.freedesktop.DBus.Properties", "Get",
                GLib.Variant("(ss)", (interface, prop)), "(v)").unpack()[0]


def item():
    """The bus name and object path of the program's item."""
    items = get(WATCHER, "/StatusNotifierWatcher", WATCHER, "RegisteredStatusNotifierItems")
    if len(items) != 1:
        raise Failure(f"{len(items)} items registered: {items}")
    entry = items[0]
    if "/" in entry:
        name, _, path = entry.partition("/")
        return name, "/" + path
    return entry, "/StatusNotifierItem"


def properties():
    name, path = item()
    values = call(name, path, "org.freedesktop.DBus.Properties", "GetAll",
                  GLib.Variant("(s)", (ITEM,)), "(a{sv})").unpack()[0]
    return name, path, values


def show_properties():
    name, path, values = properties()
    print(f"item {name} {path}")
    for key in sorted(values):
        value = values[key]
        if key.endswith("Pixmap"):
            value = [f"{w}x{h}" for w, h, _ in value]
        elif key == "ToolTip":
            icon, images, title, text = value
            value = (icon, [f"{w}x{h}" for w, h, _ in images], title, text)
        print(f"  {key} = {value!r}")
    tooltip = values.get("ToolTip")
    if not tooltip or TOOLTIP not in (tooltip[2], tooltip[3]):
        raise Failure(f"the tooltip is {tooltip!r}")
    if values.get("Menu") in (None, "/", "/NO_DBUSMENU"):
        raise Failure(f"no menu exported: Menu is {values.get('Menu')!r}")
    if values.get("IconName") != ICON_NAME:
        raise Failure(f"IconName is {values.get('IconName')!r}")
    sizes = {w for w, h, _ in values.get("IconPixmap", [])}
    for side in (16, 22, 24, 32, 48, 64):
        if side not in sizes:
            raise Failure(f"no {side}x{side} image among {sorted(sizes)}")


def menu_entries():
    name, path, values = properties()
    menu = values["Menu"]
    call(name, menu, MENU, "AboutToShow", GLib.Variant("(i)", (0,)), "(b)")
    _, layout = call(name, menu, MENU, "GetLayout", GLib.Variant("(iias)", (0, -1, [])),
                     "(u(ia{sv}av))").unpack()
    entries = []
    for child in layout[2]:
        ident, props, _ = child
        if props.get("visible", True) and props.get("type") != "separator":
            entries.append((ident, props.get("label", ""), props.get("enabled", True)))
    return name, menu, entries


def show_entries():
    _, _, entries = menu_entries()
    for _, label, enabled in entries:
        print(label if enabled else f"{label} (disabled)")


def choose(label):
    name, menu, entries = menu_entries()
    for _, shown, enabled in entries:
        print(shown if enabled else f"{shown} (disabled)")
    for ident, shown, enabled in entries:
        if shown == label and enabled:
            call(name, menu, MENU, "Event",
                 GLib.Variant("(isvu)", (ident, "clicked", GLib.Variant("i", 0), 0)), None)
            return
    raise Failure(f"no entry {label!r} among {[e[1] for e in entries]}")


def main(argv):
    if argv[1:] == ["properties"]:
        return outcome(show_properties)
    if len(argv) == 3 and argv[1] == "call" and argv[2] in ("ContextMenu", "Activate"):
        def host_call():
            name, path = item()
            call(name, path, ITEM, argv[2], GLib.Variant("(ii)", (0, 0)), None)
        return outcome(host_call)
    if argv[1:] == ["entries"]:
        return outcome(show_entries)
    if len(argv) == 3 and argv[1] == "choose":
        return outcome(lambda: choose(argv[2]))
    print(__doc__, file=sys.stderr)
    return 2

if __name__ == "__main__":
    sys.exit(main(sys.argv))
