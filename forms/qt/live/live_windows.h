#pragma once
// The program's live windows: the open ones by id, and the destroyed ones
// whose handlers are still on the stack. Also who holds whose input back and
// which window the program ends with.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <QObject>

#include "forms/form_definition.h"
#include "forms/qt/live/live_window.h"

namespace lanzhou::forms::qt {

class LiveWindows {
public:
    LiveWindows() = default;
    ~LiveWindows();
    LiveWindows(const LiveWindows&) = delete;
    LiveWindows& operator=(const LiveWindows&) = delete;

    // A new live window for the definition, open from now on, with its
    // bookkeeping filled and no widgets yet.
    LiveWindow& open(const FormDefinition& definition);
    // Takes the window out of the open ones; nullptr when it is not open.
    std::unique_ptr<LiveWindow> close(WindowId window);
    // Frees a closed window now, or once the handlers of it on the stack
    // have returned (see handlersReturned).
    void release(std::unique_ptr<LiveWindow> live);
    // The last handler of a window has returned; a closed window is freed
    // once Qt's own frames of it below return as well.
    void handlersReturned(const LiveWindow& live);

    LiveWindow* find(WindowId window) const;
    LiveWindow* findSerial(std::uint64_t serial) const;
    // The most recently opened window; nullptr when none is open.
    LiveWindow* newest() const;
    bool empty() const { return open_.empty(); }

    // Holds back every open window but the one with this serial (0: all);
    // returns the serials held, for unblock.
    std::vector<std::uint64_t> blockAllBut(std::uint64_t serial);
    void unblock(const std::vector<std::uint64_t>& serials);
    // Whether a modal load, a message box or the window's Disabled holds its
    // input back; true for a window that is not open.
    bool inputBlocked(WindowId window) const;

    // The program ends with this window (0 before the start-up window).
    std::uint64_t startupSerial() const { return startupSerial_; }
    void setStartupSerial(std::uint64_t serial) { startupSerial_ = serial; }

private:
    void reapClosed();

    std::map<WindowId, std::unique_ptr<LiveWindow>> open_;
    std::vector<std::unique_ptr<LiveWindow>> closed_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t startupSerial_ = 0;
    bool reapScheduled_ = false;
    QObject context_;
};

}  // namespace lanzhou::forms::qt
