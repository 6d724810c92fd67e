/*
 * Looks up windows, controls and menu items by linear search and works out the order in which Tab
 * visits a window's controls. The store's id lookups find the window first and then pass it to the
 * free functions, which accept any FormDefinition. Lookups return pointers into the searched
 * lists, so a result is usable only while that list exists and is not resized.
 */
#include "forms/definition_store.h"

#include <algorithm>
#include <utility>

namespace lanzhou::forms {

DefinitionStore::DefinitionStore(std::vector<FormDefinition> windows) : windows_(std::move(windows)) {}

const FormDefinition* DefinitionStore::find(WindowId window) const {
    auto found = std::find_if(windows_.begin(), windows_.end(),
                              [window](const FormDefinition& form) { return form.id == window; });
    return found == windows_.end() ? nullptr : &*found;
}

const ControlDef* DefinitionStore::findControl(WindowId window, UnitId unit) const {
    const FormDefinition* form = find(window);
    // The forms:: prefix is required: inside the class the member findControl hides the free
    // function, and the call would not match the member's parameters.
    return form == nullptr ? nullptr : forms::findControl(*form, unit);
}

const MenuItemDef* DefinitionStore::findMenuItem(WindowId window, UnitId unit) const {
    const FormDefinition* form = find(window);
    return form == nullptr ? nullptr : forms::findMenuItem(*form, unit);
}

const ControlDef* DefinitionStore::findControlByName(WindowId window, std::string_view name) const {
    const FormDefinition* form = find(window);
    if (form == nullptr) return nullptr;
    // Names are compared exactly, and the first match in definition order is returned.
    auto found = std::find_if(form->controls.begin(), form->controls.end(),
                              [name](const ControlDef& control) { return control.name == name; });
    return found == form->controls.end() ? nullptr : &*found;
}

const ControlDef* findControl(const FormDefinition& window, UnitId unit) {
    auto found = std::find_if(window.controls.begin(), window.controls.end(),
                              [unit](const ControlDef& control) { return control.id == unit; });
    return found == window.controls.end() ? nullptr : &*found;
}

ControlDef* findControl(FormDefinition& window, UnitId unit) {
    // as_const selects the const overload; without it this function would call itself endlessly.
    // Casting const away again is valid because the caller passed a non-const window.
    return const_cast<ControlDef*>(findControl(std::as_const(window), unit));
}

const MenuItemDef* findMenuItem(const FormDefinition& window, UnitId unit) {
    auto found = std::find_if(window.menu.begin(), window.menu.end(),
                              [unit](const MenuItemDef& item) { return item.id == unit; });
    return found == window.menu.end() ? nullptr : &*found;
}

MenuItemDef* findMenuItem(FormDefinition& window, UnitId unit) {
    return const_cast<MenuItemDef*>(findMenuItem(std::as_const(window), unit));
}

namespace {

// A control inside a hidden or disabled container is out of reach as well;
// the parent chain is short (a group box inside a shape box at most).
bool reachable(const FormDefinition& window, const ControlDef& control) {
    const ControlDef* current = &control;
    // A chain without a cycle has at most one step per control, so the depth limit is never what
    // ends it. If two controls name each other as parent, the limit stops the loop and the result
    // is false.
    for (std::size_t depth = 0; current != nullptr && depth <= window.controls.size(); ++depth) {
        if (!current->visible || current->disabled) return false;
        if (!current->parent) return true;
        current = findControl(window, *current->parent);
    }
    return false;  // a dangling parent or a cycle: not a control the user can reach
}

}  // namespace

std::vector<UnitId> tabOrder(const FormDefinition& window) {
    std::vector<const ControlDef*> stops;
    // Walking the list backwards and sorting stably gives equal numbers in
    // reverse definition order.
    for (auto it = window.controls.rbegin(); it != window.controls.rend(); ++it) {
        if (it->tabStop && reachable(window, *it)) stops.push_back(&*it);
    }
    // Stability keeps the reversed order among ties. Controls A, B, C with numbers 1, 0, 1 are
    // collected as C, B, A and sorted to B, C, A. An unstable sort could swap C and A.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const ControlDef* a, const ControlDef* b) { return a->tabOrder < b->tabOrder; });
    std::vector<UnitId> order;
    order.reserve(stops.size());
    for (const ControlDef* control : stops) order.push_back(control->id);
    return order;
}

}  // namespace lanzhou::forms
