#pragma once
// What the program's handlers share: adapters from plain procedures to
// handlers, and registration as a list of rows. The visual style they set,
// silverStyle, comes with the toolkit interface.

#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

#include "forms/handler_registry.h"
#include "forms/properties.h"
#include "forms/window_toolkit.h"
#include "numeric/outcome.h"

namespace lanzhou::forms {

// A handler that runs `f` with the toolkit, or with the toolkit and the event,
// and returns nothing: a KeyDown goes on to the control.
template <typename Procedure>
Handler procedure(Procedure f) {
    return [f = std::move(f)](WindowToolkit& toolkit, const EventContext& context) -> std::optional<bool> {
        if constexpr (std::is_invocable_v<const Procedure&, WindowToolkit&, const EventContext&>) {
            f(toolkit, context);
        } else {
            f(toolkit);
        }
        return std::nullopt;
    };
}

// A handler that loads the window modally; it returns once the window is gone.
inline Handler opener(WindowRef window) {
    return procedure([window](WindowToolkit& toolkit) { toolkit.loadWindow(window); });
}

// A prompt goes to a message box, a result into the Content of the result
// box; nothing shows nothing.
inline void showOutcome(WindowToolkit& toolkit, WindowRef window, UnitId resultBox, const numeric::Outcome& outcome) {
    switch (outcome.kind) {
    case numeric::Outcome::Kind::Prompt: toolkit.messageBox(outcome.text); break;
    case numeric::Outcome::Kind::Result: writeText(toolkit, window, resultBox, edit::Content, outcome.text); break;
    case numeric::Outcome::Kind::Nothing: break;
    }
}

// One row of a subsystem's handlers: the id the definitions bind, and the handler.
struct HandlerRow {
    const char* id;
    Handler handler;
};

inline void addHandlers(HandlerRegistry& registry, std::initializer_list<HandlerRow> rows) {
    for (const HandlerRow& row : rows) registry.add(row.id, row.handler);
}

}  // namespace lanzhou::forms
