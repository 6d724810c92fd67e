#pragma once
// The window definitions, filled once before the first window exists and
// kept for the whole run.

#include <string_view>
#include <vector>

#include "forms/form_definition.h"

namespace lanzhou::forms {

class DefinitionStore {
public:
    explicit DefinitionStore(std::vector<FormDefinition> windows);

    const std::vector<FormDefinition>& windows() const& { return windows_; }
    // A temporary store would leave the caller with a dangling list.
    const std::vector<FormDefinition>& windows() const&& = delete;

    // Lookups; nullptr when there is no such window or unit.
    const FormDefinition* find(WindowId window) const;
    FormDefinition* find(WindowId window);
    const ControlDef* findControl(WindowId window, UnitId unit) const;
    ControlDef* findControl(WindowId window, UnitId unit);
    const MenuItemDef* findMenuItem(WindowId window, UnitId unit) const;
    MenuItemDef* findMenuItem(WindowId window, UnitId unit);
    const ControlDef* findControlByName(WindowId window, std::string_view name) const;

private:
    std::vector<FormDefinition> windows_;
};

// The tab order of a window: its visible, enabled tab-stop controls ordered by
// tab-order number, equal numbers in the reverse of the definition order.
std::vector<UnitId> tabOrder(const FormDefinition& window);

}  // namespace lanzhou::forms
