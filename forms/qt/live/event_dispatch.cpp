/*
 * Looks up the handler bound to a unit's event, runs it and keeps the stack of what is running.
 * Each run pushes a fresh number and each nested loop pushes 0, so the top entry tells which
 * handler is at work, or that a loop was entered above it.
 */
#include "forms/qt/live/event_dispatch.h"

#include <algorithm>
#include <utility>

#include "forms/definition_store.h"
#include "forms/events.h"

namespace lanzhou::forms::qt {

EventDispatch::EventDispatch(WindowToolkit& toolkit, const HandlerRegistry& handlers, LiveWindows& windows,
                             std::function<void()> returned)
    : toolkit_(toolkit), handlers_(handlers), windows_(windows), returned_(std::move(returned)) {}

// Markers must go in the reverse order of their creation, since the destructor pops whatever entry
// is on top.
EventDispatch::NestedLoop::NestedLoop(EventDispatch& dispatch) : dispatch_(dispatch) {
    ++dispatch_.nestedLoops_;
    dispatch_.running_.push_back(0);
}

EventDispatch::NestedLoop::~NestedLoop() {
    dispatch_.running_.pop_back();
    --dispatch_.nestedLoops_;
}

// A handler counts as running even beneath a nested loop: with 4, 0, 5 on the stack, running(4) is
// true while current() is 5.
bool EventDispatch::running(std::uint64_t dispatch) const {
    return std::find(running_.begin(), running_.end(), dispatch) != running_.end();
}

// The result points into the window's definition and holds only while those bindings stay
// unchanged. For duplicate bindings the first wins.
const std::string* EventDispatch::boundHandler(const LiveWindow& live, UnitId unit, int event) const {
    auto bound = [event](const std::vector<EventBinding>& events) -> const std::string* {
        for (const EventBinding& binding : events) {
            if (binding.event == event) return &binding.handler;
        }
        return nullptr;
    };
    if (unit == live.ref.unit) {
        return bound(live.definition.events);
    } else if (const ControlDef* control = findControl(live.definition, unit)) {
        return bound(control->events);
    } else if (const MenuItemDef* item = findMenuItem(live.definition, unit)) {
        if (event == event::Clicked) return &item->clickedHandler;
    }
    return nullptr;
}

std::optional<bool> EventDispatch::raise(LiveWindow& live, UnitId unit, int event, int arg1, int arg2) {
    // An empty result means that no handler ran, which callers can tell apart from a handler that
    // returned false.
    if (live.closed) return std::nullopt;
    const std::string* handlerId = boundHandler(live, unit, event);
    if (!handlerId || handlerId->empty()) return std::nullopt;
    const Handler* found = handlers_.find(*handlerId);
    if (!found) return std::nullopt;
    const Handler handler = *found;  // the registry may change while it runs

    const EventContext context{live.ref, unit, event, arg1, arg2};
    ++live.dispatchDepth;
    running_.push_back(nextDispatch_++);
    // A destructor does the unwinding so that it also happens when the handler throws. The entry
    // is popped first, so `returned_` no longer sees this handler as running.
    struct Unwind {
        EventDispatch& dispatch;
        LiveWindow& live;
        ~Unwind() {
            dispatch.running_.pop_back();
            // Nested events in one window take the depth through 1, 2, 1, 0, so only the outermost
            // handler's return is reported.
            if (--live.dispatchDepth == 0) dispatch.windows_.handlersReturned(live);
            dispatch.returned_();
        }
    } unwind{*this, live};
    return handler(toolkit_, context);
}

}  // namespace lanzhou::forms::qt
