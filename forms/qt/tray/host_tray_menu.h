#pragma once
// The tray menu where the notification area is a StatusNotifier host (the
// trays of Plasma, of GNOME with AppIndicator support, and the like). Qt
// exports the menu set as the icon's context menu over DBusMenu; the host
// draws it at the icon itself, and a chosen entry comes back as the action's
// trigger. The exported entries follow the window's menu items, except while
// the host's request to open the menu is being answered: then they are what
// the tray handler's pop-up call found, as a pop-up menu would show them.
//
// On the X tray (XEmbed) nothing of this exists: Qt would pop a context menu
// up by itself there, and the toolkit pops up its own.

#include <functional>
#include <vector>

#include <QObject>

#include "forms/form_definition.h"
#include "forms/qt/realise/menu_builder.h"

class QMenu;
class QSystemTrayIcon;

namespace lanzhou::forms::qt {

// Whether Qt's tray icons go to a StatusNotifier host: a watcher on the
// session bus with a host registered (the test Qt itself makes).
bool statusNotifierHostPresent();

class HostTrayMenu : public QObject {
public:
    // Becomes a child of the icon and its context menu. `opening` runs when
    // the host is about to show the menu; `chosen` gets each chosen entry.
    HostTrayMenu(QSystemTrayIcon& icon, std::function<void()> opening, MenuChoice chosen);
    ~HostTrayMenu() override;

    // The icon's menu, nullptr for an icon on the X tray.
    static HostTrayMenu* of(const QSystemTrayIcon* icon);

    // The entries under the menu-bar title `title` as they are now.
    void fill(const std::vector<MenuItemDef>& items, UnitId title);
    // The entries again, under the title last filled, unless the host's
    // request to open the menu is being answered.
    void follow(const std::vector<MenuItemDef>& items);
    // True while `opening` runs.
    bool answeringHost() const { return answering_; }
    // Whether a pop-up call now only fills the menu for the host: while the
    // host is answered, and always where the program cannot place a menu of
    // its own at the pointer (Wayland gives no pointer position, and a menu
    // without a window of its own to hang from never shows there).
    bool takesPopups() const;

private:
    QMenu* menu_;
    MenuChoice chosen_;
    UnitId title_ = noUnit;
    bool answering_ = false;
};

// The title a tray menu shows before the program has popped one up: the
// first of the menu bar.
UnitId firstMenuTitle(const std::vector<MenuItemDef>& items);

}  // namespace lanzhou::forms::qt
