/*
 * Keeps requests in arrival order and has due_ called once from the event loop for however many
 * were added before it runs. Requests leave the list through takeNext, one per call. Replacement
 * windows sit in a map of their own, and storing one does not schedule the callback.
 */
#include "forms/qt/live/request_queue.h"

#include <algorithm>
#include <utility>

#include <QTimer>

namespace lanzhou::forms::qt {

RequestQueue::RequestQueue(std::function<void()> due) : due_(std::move(due)) {}

void RequestQueue::destroy(WindowRef window, std::uint64_t requester) {
    const bool queued = std::any_of(pending_.begin(), pending_.end(), [&](const Request& request) {
        return request.kind == Request::Destroy && request.window.window == window.window;
    });
    if (!queued) pending_.push_back({Request::Destroy, window, noUnit, requester});
    schedule();
}

void RequestQueue::click(WindowRef window, UnitId item, std::uint64_t requester) {
    pending_.push_back({Request::Click, window, item, requester});
    schedule();
}

void RequestQueue::schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, &context_, [this] {
        // Cleared before the call, so that a schedule() made inside due_ posts another turn
        // instead of being dropped.
        scheduled_ = false;
        due_();
    });
}

std::optional<Request> RequestQueue::takeNext(bool all, const std::function<bool(std::uint64_t)>& running) {
    // A request whose handler still runs is stepped over, not waited for: with requesters 5
    // (running) and 0 queued, the second is taken first.
    auto ready = std::find_if(pending_.begin(), pending_.end(), [&](const Request& request) {
        return all || request.requester == 0 || !running(request.requester);
    });
    if (ready == pending_.end()) return std::nullopt;
    const Request request = *ready;
    pending_.erase(ready);
    return request;
}

std::optional<WindowRef> RequestQueue::takeReplacement(WindowId window) {
    auto found = replacements_.find(window);
    if (found == replacements_.end()) return std::nullopt;
    const WindowRef next = found->second;
    replacements_.erase(found);
    return next;
}

}  // namespace lanzhou::forms::qt

