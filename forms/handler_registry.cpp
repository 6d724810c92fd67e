#include "forms/handler_registry.h"

#include <utility>

namespace lanzhou::forms {

void HandlerRegistry::add(std::string id, Handler handler) {
    handlers_.insert_or_assign(std::move(id), std::move(handler));
}

const Handler* HandlerRegistry::find(std::string_view id) const {
    auto it = handlers_.find(id);
    if (it == handlers_.end() || !it->second) return nullptr;
    return &it->second;
}

}  // namespace lanzhou::forms
