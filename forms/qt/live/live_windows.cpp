/*
 * Owns the live windows and decides when each may be freed. A window enters the open map with a
 * fresh serial, and close() hands it out marked closed. release() then frees it or parks it while
 * its handlers still run. Once handlersReturned() is told of a closed window, a zero timer reaps
 * what is parked. Input blocks are counts per window, taken and given back by serial.
 */
#include "forms/qt/live/live_windows.h"

#include <algorithm>
#include <utility>

#include <QTimer>

namespace lanzhou::forms::qt {

LiveWindows::~LiveWindows() {
    closed_.clear();
    open_.clear();
}

LiveWindow& LiveWindows::open(const FormDefinition& definition) {
    auto owned = std::make_unique<LiveWindow>();
    LiveWindow& created = *owned;
    // Serials start at 1, so 0 can mean "no window", as in blockAllBut(0).
    created.serial = nextSerial_++;
    created.ref = definition.ref();
    created.definition = definition;
    created.frame = frameFor(definition.border);
    created.hasMenuBar = !definition.menu.empty();
    // The reference stays valid because the map holds a pointer. An entry already under this id
    // would be destroyed by the assignment.
    open_[definition.id] = std::move(owned);
    return created;
}

std::unique_ptr<LiveWindow> LiveWindows::close(WindowId window) {
    auto it = open_.find(window);
    if (it == open_.end()) return nullptr;
    std::unique_ptr<LiveWindow> owned = std::move(it->second);
    open_.erase(it);
    owned->closed = true;
    return owned;
}

void LiveWindows::release(std::unique_ptr<LiveWindow> live) {
    if (live->dispatchDepth == 0) return;  // freed here
    closed_.push_back(std::move(live));
}

void LiveWindows::handlersReturned(const LiveWindow& live) {
    if (!live.closed || reapScheduled_) return;
    reapScheduled_ = true;
    // The timer lets the current call chain unwind first, and context_ cancels it if this object
    // goes earlier.
    QTimer::singleShot(0, &context_, [this] { reapClosed(); });
}

void LiveWindows::reapClosed() {
    reapScheduled_ = false;
    // A window whose handlers are running again or still stays parked for a later round.
    std::erase_if(closed_, [](const std::unique_ptr<LiveWindow>& w) { return w->dispatchDepth == 0; });
}

LiveWindow* LiveWindows::find(WindowId window) const {
    auto it = open_.find(window);
    return it == open_.end() ? nullptr : it->second.get();
}

LiveWindow* LiveWindows::findSerial(std::uint64_t serial) const {
    for (const auto& [id, window] : open_) {
        if (window->serial == serial) return window.get();
    }
    return nullptr;
}

LiveWindow* LiveWindows::newest() const {
    auto newest = std::max_element(open_.begin(), open_.end(), [](const auto& a, const auto& b) {
        return a.second->serial < b.second->serial;
    });
    return newest == open_.end() ? nullptr : newest->second.get();
}

std::vector<std::uint64_t> LiveWindows::blockAllBut(std::uint64_t serial) {
    std::vector<std::uint64_t> blocked;
    for (auto& [id, window] : open_) {
        if (window->serial == serial) continue;
        ++window->blockCount;
        blocked.push_back(window->serial);
    }
    return blocked;
}

void LiveWindows::unblock(const std::vector<std::uint64_t>& serials) {
    for (auto& [id, window] : open_) {
        // Windows closed since the block are simply not found, and one reopened under the same id
        // has another serial, so its count is left alone.
        if (std::find(serials.begin(), serials.end(), window->serial) != serials.end()) --window->blockCount;
    }
}

bool LiveWindows::inputBlocked(WindowId window) const {
    const LiveWindow* open = find(window);
    if (!open) return true;
    return open->blockCount > 0 || open->definition.disabled;
}

}  // namespace lanzhou::forms::qt
