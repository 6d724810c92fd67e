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
    if (it == handlers_.end() || !it->second) return nullptr;
    return &it->second;
}

std::vector<std::string> unboundHandlers(const DefinitionStore& store, const HandlerRegistry& registry) {
    std::vector<std::string> unbound;
    auto check = [&](const std::string& id) {
        if (id.empty() || registry.find(id)) return;
        if (std::find(unbound.begin(), unbound.end(), id) == unbound.end()) unbound.push_back(id);
    };
    for (const FormDefinition& form : store.windows()) {
        for (const EventBinding& binding : form.events) check(binding.handler);
        for (const MenuItemDef& item : form.menu) check(item.clickedHandler);
        for (const ControlDef& control : form.controls) {
            for (const EventBinding& binding : control.events) check(binding.handler);
        }
    }
    return unbound;
}

}  // namespace lanzhou::forms
