#pragma once
// The window definitions as the program was built with them: filled once
// before the first window exists, kept for the whole run and never written.
// What the toolkit's writes change lives with the toolkit (its working copies).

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
    const ControlDef* findControl(WindowId window, UnitId unit) const;
    const MenuItemDef* findMenuItem(WindowId window, UnitId unit) const;
    const ControlDef* findControlByName(WindowId window, std::string_view name) const;

private:
    std::vector<FormDefinition> windows_;
};

// The units of one definition; nullptr when there is none. The store's
// lookups and the toolkit's working copies share them.
const ControlDef* findControl(const FormDefinition& window, UnitId unit);
ControlDef* findControl(FormDefinition& window, UnitId unit);
const MenuItemDef* findMenuItem(const FormDefinition& window, UnitId unit);
MenuItemDef* findMenuItem(FormDefinition& window, UnitId unit);

// The tab order of a window: its visible, enabled tab-stop controls ordered by
// tab-order number, equal numbers in the reverse of the definition order.
std::vector<UnitId> tabOrder(const FormDefinition& window);

}  // namespace lanzhou::forms
