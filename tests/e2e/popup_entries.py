#!/usr/bin/python3
"""Prints the entries of the next pop-up menu that a program shows, one a
line, as the accessibility tree (AT-SPI) names them.

    popup_entries.py PID READY_FILE [SECONDS]

Qt leaves pop-up menus out of an application's tree of windows, so the menu is
found through the event of its being shown: once listening, the script creates
READY_FILE, and the caller then opens the menu. Separators are left out. Exits
1 when no menu of the process was shown within SECONDS (default 10).
"""
import sys
import threading

import pyatspi

MENU_ROLES = {pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU}


def entries_of(menu):
    children = (menu.getChildAtIndex(index) for index in range(menu.childCount))
    return [child.name for child in children if child is not None and child.getRole() != pyatspi.ROLE_SEPARATOR]


def main():
    pid, ready = int(sys.argv[1]), sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 10
    found = []

    def on_showing(event):
        try:
            menu = event.source
            if event.detail1 != 1 or menu.getRole() not in MENU_ROLES:
                return
            if menu.getApplication().get_process_id() != pid:
                return
            found.extend(entries_of(menu))
        except Exception:  # an object that went away while being read
            return
        if found:
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    timer = threading.Timer(seconds, pyatspi.Registry.stop)
    timer.start()
    open(ready, "w").close()
    pyatspi.Registry.start()
    timer.cancel()
    if not found:
        print(f"no pop-up menu of process {pid} was shown", file=sys.stderr)
        return 1
    print("\n".join(found))
    return 0


if __name__ == "__main__":
    sys.exit(main())
