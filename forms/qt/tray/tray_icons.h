#pragma once
// The windows' tray icons: at most one per window, gone with its window.
//
// Tray activations map Qt's reasons to the TrayEvent types: Trigger 1,
// DoubleClick 2, Context 3. An icon in an X tray (XEmbed) reports Context
// when the right button is released over it, not when it is pressed: a
// press dragged onto the menu would otherwise choose an entry, and one
// released away from the icon opens nothing. Qt reports a double click as Trigger then
// DoubleClick, so the program sees 1, 2 (without the closing 1 of the
// release). Tooltips keep whole characters up to 62 bytes of the program's
// code page (two per Chinese character).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QSystemTrayIcon>

#include "forms/identifiers.h"

namespace lanzhou::forms::qt {

class TrayIcons {
public:
    // `activated` gets the window and the TrayEvent type of each activation.
    explicit TrayIcons(std::function<void(WindowRef window, int type)> activated);
    ~TrayIcons();
    TrayIcons(const TrayIcons&) = delete;
    TrayIcons& operator=(const TrayIcons&) = delete;

    // Adds or replaces the window's icon and tooltip.
    void set(WindowRef window, std::string_view icoBytes, std::string_view tooltip);
    // Keeps the icon back until addHeld(): for a window not yet on screen,
    // whose first picture its set-up would delay. A later set() or remove()
    // of that window replaces it.
    void hold(WindowRef window, std::string_view icoBytes, std::string_view tooltip);
    // Adds the held icon, if any; whether it did.
    bool addHeld();
    bool holds(WindowId window) const { return held_ && held_->window.window == window; }
    // An icon whose activation is being handled goes once that returns.
    void remove(WindowId window);
    QSystemTrayIcon* find(WindowId window) const;

    static bool available();

    // Raises the window's TrayEvent of this type, as an activation does.
    void raise(WindowRef window, int type);

private:
    void onActivated(WindowRef window, QSystemTrayIcon::ActivationReason reason);

    std::function<void(WindowRef, int)> activated_;
    std::map<WindowId, std::unique_ptr<QSystemTrayIcon>> icons_;
    std::vector<std::unique_ptr<QSystemTrayIcon>> retired_;
    struct Held {
        WindowRef window;
        std::string icoBytes;
        std::string tooltip;
    };
    std::optional<Held> held_;
    int depth_ = 0;  // activations being handled
    QObject context_;
    std::unique_ptr<QObject> rightRelease_;  // the XEmbed icons' Context on release
};

// The tooltip as the tray keeps it.
QString trayTooltip(std::string_view tooltip);

}  // namespace lanzhou::forms::qt
