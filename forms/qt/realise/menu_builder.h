#pragma once
// Menus from a window's flat list of menu items.

#include <functional>
#include <vector>

#include "forms/form_definition.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace lanzhou::forms::qt {

using MenuChoice = std::function<void(UnitId item)>;

// The menu bar: level-0 items are its titles, the items after each, up to the
// next level-0 item, its drop-down list; deeper levels nest under the item
// before them. Hidden items are left out with everything under them, "-" is
// a separator, disabled items are greyed and checked ones carry the mark.
QMenuBar* buildMenuBar(const std::vector<MenuItemDef>& items, QWidget* parent, const MenuChoice& chosen);

// A pop-up menu of the entries under the menu-bar title `title`; nullptr
// when no such item exists.
QMenu* buildPopupMenu(const std::vector<MenuItemDef>& items, UnitId title, const MenuChoice& chosen);

// Adds the entries under the menu-bar title `title` to `menu`; false when no
// such item exists.
bool addMenuEntries(QMenu& menu, const std::vector<MenuItemDef>& items, UnitId title, const MenuChoice& chosen);

}  // namespace lanzhou::forms::qt
