#pragma once
// The requests that wait for the handler that made them to return:
// destructions, menu commands, and the windows that replace destroyed ones.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QObject>

#include "forms/identifiers.h"

namespace lanzhou::forms::qt {

struct Request {
    enum Kind { Destroy, Click } kind = Destroy;
    WindowRef window;
    UnitId item{};
    std::uint64_t requester = 0;  // the handler that asked, 0 for none
};

class RequestQueue {
public:
    // `due` runs from the event loop, once, after requests were added.
    explicit RequestQueue(std::function<void()> due);

    // A destruction of the window; nothing when one is queued already.
    void destroy(WindowRef window, std::uint64_t requester);
    void click(WindowRef window, UnitId item, std::uint64_t requester);
    bool empty() const { return pending_.empty(); }
    // Posts `due` when requests wait and it is not posted yet.
    void schedule();

    // Takes the first request whose handler has returned (`running` says
    // which still run), or the first of all when `all`.
    std::optional<Request> takeNext(bool all, const std::function<bool(std::uint64_t)>& running);

    // The window that is to follow the destroyed `window` in its modal run.
    void setReplacement(WindowId window, WindowRef next) { replacements_[window] = next; }
    std::optional<WindowRef> takeReplacement(WindowId window);
    void dropReplacements() { replacements_.clear(); }

private:
    std::function<void()> due_;
    std::vector<Request> pending_;
    std::map<WindowId, WindowRef> replacements_;
    bool scheduled_ = false;
    QObject context_;  // posted work ends with the queue
};

}  // namespace lanzhou::forms::qt
