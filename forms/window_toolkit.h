#pragma once
// The window toolkit as handlers see it: the only way the program touches a
// window. No platform type appears here.

#include <optional>
#include <string>
#include <string_view>

#include "forms/identifiers.h"
#include "forms/properties.h"

namespace lanzhou::forms {

// The visual style of the silver theme, the only one the program sets:
// MainWindow sets it at start, and some tool windows again when created.
inline constexpr int silverStyle = 3;

class WindowToolkit {
public:
    virtual ~WindowToolkit() = default;

    // Creates the start-up window without the modal flag and shows it when its
    // definition says so. A window that cannot be created is a fatal error.
    virtual void loadStartupWindow(WindowRef window) = 0;

    // Runs until the last window of the program has been destroyed; returns 0.
    virtual int runEventLoop() = 0;

    // An open window is only restored and activated, and the call returns at
    // once. Otherwise pending requests are handled first, the window is
    // created, Created raised, every other window disabled and the window
    // shown; the call returns after the window has been destroyed, when the
    // other windows get their former state back. Only modal loads exist.
    virtual void loadWindow(WindowRef window) = 0;

    // Ends `current` and runs `next` in its place within the same modal run,
    // so that windows which hand over to each other do not nest: `current` is
    // destroyed when pending requests are next handled, `next` is created
    // fresh after that, and the load that opened `current` returns only when
    // `next` (or whatever replaced it in turn) is gone.
    virtual void replaceWindow(WindowRef current, WindowRef next) = 0;

    // Requests the destruction: the window and its tray icon go away when
    // pending requests are next handled.
    virtual void destroyWindow(WindowRef window) = 0;

    // Property access by number. Common properties (0 to 7) of a window or
    // control may be read whether or not the window is open; kind properties
    // need it open. Menu items use their own numbers.
    virtual PropertyValue readProperty(WindowRef window, UnitId unit, int number) = 0;
    virtual void writeProperty(WindowRef window, UnitId unit, int number, const PropertyValue& value) = 0;

    // A message box with the text, the title "信息：", one OK button and no
    // icon, blocking every window of the program until dismissed.
    virtual void messageBox(std::string_view text) = 0;

    // Adds or replaces the window's tray icon; no icon removes it.
    virtual void setTrayIcon(WindowRef window, std::optional<std::string_view> icoBytes,
                             std::string_view tooltip) = 0;

    // Pops up the entries of a menu-bar title item at the mouse pointer plus
    // (3, 3); returns when the menu closes. A chosen entry's Clicked runs
    // after the calling handler has returned.
    virtual void popupMenu(WindowRef window, UnitId menuTitle) = 0;

    // silverStyle draws every window and control in the silver theme.
    virtual void setVisualStyle(int style) = 0;

    // Whether the desktop has a notification area to hold a tray icon now.
    virtual bool trayAvailable() const { return true; }

    // Minimises the window to its task-bar button: the way out of sight
    // where there is no tray to bring a hidden window back from.
    virtual void minimiseWindow(WindowRef window) { (void)window; }
};

// Typed shorthands over readProperty and writeProperty.
std::string readText(WindowToolkit& toolkit, WindowRef window, UnitId unit, int number);
bool readBool(WindowToolkit& toolkit, WindowRef window, UnitId unit, int number);
int readInt(WindowToolkit& toolkit, WindowRef window, UnitId unit, int number);
void writeText(WindowToolkit& toolkit, WindowRef window, UnitId unit, int number, std::string_view text);
void writeBool(WindowToolkit& toolkit, WindowRef window, UnitId unit, int number, bool value);

}  // namespace lanzhou::forms
