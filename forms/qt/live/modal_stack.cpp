/*
 * Searches the list of holders by serial or takes its last entry, the innermost. It stores bare
 * pointers, so a holder must be removed before it is destroyed.
 */
#include "forms/qt/live/modal_stack.h"

#include <algorithm>

#include "forms/qt/live/message_box.h"

namespace lanzhou::forms::qt {

void ModalStack::remove(Holder holder) {
    std::erase(holders_, holder);
}

ModalRun* ModalStack::runWaitingOn(std::uint64_t serial) const {
    for (const Holder& holder : holders_) {
        if (ModalRun* const* run = std::get_if<ModalRun*>(&holder); run && (*run)->current == serial) return *run;
    }
    return nullptr;
}

void ModalStack::bringInnermostToFront(const LiveWindows& windows) const {
    if (holders_.empty()) return;
    if (MessageBoxWindow* const* box = std::get_if<MessageBoxWindow*>(&holders_.back())) {
        if ((*box)->isVisible()) raiseWindow(**box);
        return;
    }
    // A load still creating its window has current 0, which matches no serial, so nothing is
    // raised.
    LiveWindow* window = windows.findSerial(std::get<ModalRun*>(holders_.back())->current);
    if (window && !window->widget->isHidden()) bringToFront(*window->widget);
}

}  // namespace lanzhou::forms::qt
