#pragma once
// The definition records: one window, its flat menu list and its ordered
// control list, with stored property values and event bindings.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/control_kinds.h"
#include "forms/identifiers.h"
#include "forms/properties.h"

namespace lanzhou::forms {

struct Font {
    std::string face;  // UTF-8, "宋体" in every stored font of this program
    int height = 12;   // character height in pixels
    int weight = 400;  // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const Font&) const = default;
};

// An event bound to a handler, named by the id under which the subsystem that
// owns the handler registers it. An id nobody registered acts as no binding.
struct EventBinding {
    int event = 0;
    std::string handler;
    bool operator==(const EventBinding&) const = default;
};

struct MenuItemDef {
    UnitId id{};
    std::string name;     // menuExit, ...
    std::string caption;  // "&" marks the access key; "-" is a separator
    int level = 0;        // 0 a menu-bar title; 1 an entry of the nearest preceding level-0 item; deeper nests
    bool hidden = false;
    bool disabled = false;
    bool checked = false;
    std::string shortcut;        // none in this program
    std::string clickedHandler;  // empty: none
    bool operator==(const MenuItemDef&) const = default;
};

struct ControlDef {
    UnitId id{};
    ControlKind kind = ControlKind::Label;
    std::string name;               // 编辑框1, ...
    std::optional<UnitId> parent;   // none: the window's client area
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool disabled = false;
    bool tabStop = true;
    int tabOrder = 0;
    std::string tag;
    std::optional<Font> font;       // none: the system's default user-interface font
    // Kind properties (number 8 and up) that differ from the kind's defaults.
    std::vector<std::pair<int, PropertyValue>> properties;
    std::vector<EventBinding> events;
    bool operator==(const ControlDef&) const = default;
};

struct FormDefinition {
    WindowId id{};
    UnitId unit{};
    std::string name;  // MainWindow, ...
    std::string caption;
    int left = 50, top = 50;
    int width = 0, height = 0;  // outer size, frame and title bar included
    bool visible = true;
    bool disabled = false;
    int border = 2;             // fixed single frame
    bool controlButton = true;
    bool maxButton = false;
    bool minButton = false;
    int position = 1;           // centred on the screen
    bool movable = true;
    bool escCloses = true;
    bool enterMovesFocus = false;
    bool showInTaskbar = true;
    bool topmost = false;
    int backColour = systemColour;
    std::string icon;           // bytes of an .ico file; empty: the program's default icon
    std::vector<EventBinding> events;
    std::vector<MenuItemDef> menu;
    std::vector<ControlDef> controls;

    WindowRef ref() const { return {id, unit}; }
    bool operator==(const FormDefinition&) const = default;
};

// The stored value of a kind property: the definition's own, else the kind's
// default; int 0 for a number that kindDefault knows nothing of.
PropertyValue kindProperty(const ControlDef& control, int number);

}  // namespace lanzhou::forms
