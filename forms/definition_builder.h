#pragma once
// A small builder that keeps each window's control table one row per control
// and its menu one row per item; each unit's name comes with its id.

#include <optional>
#include <string>

#include "forms/form_definition.h"

namespace lanzhou::forms {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The parent of a control that sits directly in the window's client area.
inline constexpr std::optional<UnitId> clientArea = std::nullopt;

// A font in 宋体, the face of every font stored in the windows.
Font songTi(int height, int weight = 400);
inline constexpr int bold = 700;

class Control {
public:
    // Visible and enabled; a tab stop unless the kind never takes the focus
    // (labels and the two containers).
    Control(ControlKind kind, NamedUnit unit, Rect rect, std::optional<UnitId> parent = clientArea);

    // The kind's text: Caption, or Content for an edit box. Not for shape boxes.
    Control& text(std::string value);
    Control& font(Font value);
    Control& disabled();
    Control& set(int number, PropertyValue value);
    Control& on(int event, std::string handler);

    // Implicit, so that a window's controls read as one braced list of rows.
    operator ControlDef() const { return def_; }

private:
    ControlDef def_;
};

// A menu item; `clicked` empty: no handler.
MenuItemDef menuItem(NamedUnit unit, std::string caption, int level, std::string clicked = {});

// A window with the values every window of the program shares.
FormDefinition makeWindow(WindowRef ref, std::string name, std::string caption, int width, int height);

}  // namespace lanzhou::forms
