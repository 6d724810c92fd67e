#pragma once
// Raising events: the handler bound to a unit's event is looked up and run,
// and the stack of running handlers is kept, so that a request waits for the
// handler that made it and a window's widgets outlive its handlers.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "forms/handler_registry.h"
#include "forms/qt/live/live_windows.h"

namespace lanzhou::forms {
class WindowToolkit;
}

namespace lanzhou::forms::qt {

class EventDispatch {
public:
    // Handlers get `toolkit`; `returned` runs after each handler.
    EventDispatch(WindowToolkit& toolkit, const HandlerRegistry& handlers, LiveWindows& windows,
                  std::function<void()> returned);

    // Runs the handler bound to the unit's event, if any; its result (only
    // KeyDown's matters). Nothing runs for a destroyed window.
    std::optional<bool> raise(LiveWindow& live, UnitId unit, int event, int arg1 = 0, int arg2 = 0);

    // The handler running now; 0 for none, or when a nested loop was entered
    // above it (what runs inside was not asked for by that handler).
    std::uint64_t current() const { return running_.empty() ? 0 : running_.back(); }
    bool running(std::uint64_t dispatch) const;
    // Nested loops now running: modal loads, message boxes, pop-up menus.
    int nestedLoopDepth() const { return nestedLoops_; }

    // Marks a nested loop on the handler stack for its lifetime.
    class NestedLoop {
    public:
        explicit NestedLoop(EventDispatch& dispatch);
        ~NestedLoop();
        NestedLoop(const NestedLoop&) = delete;
        NestedLoop& operator=(const NestedLoop&) = delete;

    private:
        EventDispatch& dispatch_;
    };

private:
    const std::string* boundHandler(const LiveWindow& live, UnitId unit, int event) const;

    WindowToolkit& toolkit_;
    const HandlerRegistry& handlers_;
    LiveWindows& windows_;
    std::function<void()> returned_;
    std::vector<std::uint64_t> running_;  // innermost last; 0 marks a nested loop
    std::uint64_t nextDispatch_ = 1;
    int nestedLoops_ = 0;
};

}  // namespace lanzhou::forms::qt
