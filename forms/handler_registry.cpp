/*
 * Maps handler ids to callables and checks a store's bindings against that map. boundHandlers
 * walks windows, menus and controls; unboundHandlers starts from its result and drops the ids that
 * find can resolve.
 */
#include "forms/handler_registry.h"

#include <algorithm>
#include <utility>

#include "forms/definition_store.h"

namespace lanzhou::forms {

void HandlerRegistry::add(std::string id, Handler handler) {
    handlers_.insert_or_assign(std::move(id), std::move(handler));
}

const Handler* HandlerRegistry::find(std::string_view id) const {
    auto it = handlers_.find(id);
    // An id registered with an empty std::function counts as unregistered, so a caller does not
    // get a handler it cannot call.
    if (it == handlers_.end() || !it->second) return nullptr;
    return &it->second;
}

std::vector<std::string> boundHandlers(const DefinitionStore& store) {
    std::vector<std::string> bound;
    auto note = [&](const std::string& id) {
        // Menu items without a handler carry an empty id and are skipped; the linear search keeps
        // first-seen order, which a sorted set would lose.
        if (!id.empty() && std::find(bound.begin(), bound.end(), id) == bound.end()) bound.push_back(id);
    };
    for (const FormDefinition& form : store.windows()) {
        for (const EventBinding& binding : form.events) note(binding.handler);
        for (const MenuItemDef& item : form.menu) note(item.clickedHandler);
        for (const ControlDef& control : form.controls) {
            for (const EventBinding& binding : control.events) note(binding.handler);
        }
    }
    return bound;
}

std::vector<std::string> unboundHandlers(const DefinitionStore& store, const HandlerRegistry& registry) {
    std::vector<std::string> unbound = boundHandlers(store);
    std::erase_if(unbound, [&registry](const std::string& id) { return registry.find(id) != nullptr; });
    return unbound;
}

}  // namespace lanzhou::forms
