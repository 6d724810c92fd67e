#pragma once
// What holds the program's windows back, innermost last: the modal loads
// waiting for their window, and the message boxes. One list, read two ways:
// a click on a held-back window raises the innermost holder of either sort,
// and a destroyed window finds the modal load that waits on it.

#include <cstdint>
#include <variant>
#include <vector>

#include <QEventLoop>

#include "forms/qt/live/live_windows.h"

namespace lanzhou::forms::qt {

class MessageBoxWindow;

// A modal load waiting in its nested loop for its window, or for whatever
// replaced that window, to be gone.
struct ModalRun {
    QEventLoop loop;
    std::uint64_t current = 0;           // serial of the window it waits on
    std::vector<std::uint64_t> blocked;  // windows it holds back
    bool finished = false;
};

class ModalStack {
public:
    using Holder = std::variant<ModalRun*, MessageBoxWindow*>;

    void push(Holder holder) { holders_.push_back(holder); }
    void remove(Holder holder);

    // The modal load waiting on the window with this serial; nullptr for none.
    ModalRun* runWaitingOn(std::uint64_t serial) const;

    // A click on a held-back window: the innermost modal window or message
    // box comes to the front, as a desktop's modal dialog does. A modal
    // window the program has hidden stays hidden.
    void bringInnermostToFront(const LiveWindows& windows) const;

private:
    std::vector<Holder> holders_;
};

}  // namespace lanzhou::forms::qt
