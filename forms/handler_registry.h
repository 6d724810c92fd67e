#pragma once
// Handlers by id. Each subsystem registers its own at start-up; the toolkit
// looks bindings up here when an event is raised.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/identifiers.h"

namespace lanzhou::forms {

class WindowToolkit;

// What an event hands to its handler.
struct EventContext {
    WindowRef window;
    UnitId unit{};  // the unit that raised the event
    int event = 0;
    int arg1 = 0;     // TrayEvent: the type; KeyDown: the virtual key code
    int arg2 = 0;     // KeyDown: the modifier bits
};

// A handler's result matters only for KeyDown: false swallows the key.
using Handler = std::function<std::optional<bool>(WindowToolkit&, const EventContext&)>;

class HandlerRegistry {
public:
    // Registers a handler; a second registration under the same id replaces the first.
    void add(std::string id, Handler handler);

    // The handler registered under the id, or nullptr (an unbound event).
    const Handler* find(std::string_view id) const;

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

class DefinitionStore;

// The handler ids that the store's definitions bind (window, menu-item and
// control events), each once, in definition order.
std::vector<std::string> boundHandlers(const DefinitionStore& store);

// The handler ids that the store's definitions bind (window, menu-item and
// control events) and nobody registered, each once, in definition order.
std::vector<std::string> unboundHandlers(const DefinitionStore& store, const HandlerRegistry& registry);

}  // namespace lanzhou::forms
