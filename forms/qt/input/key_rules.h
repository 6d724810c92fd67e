#pragma once
// The window's own key rules, which run before any handler: Esc asks the
// window to close, Tab and Shift+Tab move the focus, the arrow keys step
// through the radio boxes of one parent; every other key goes to the focused
// control's KeyDown first.

#include <functional>

#include "forms/qt/live/event_dispatch.h"
#include "forms/qt/live/live_window.h"

class QKeyEvent;

namespace lanzhou::forms::qt {

class KeyRules {
public:
    KeyRules(EventDispatch& dispatch, std::function<void(LiveWindow&)> closeRequested);

    // A key press arriving at `receiver` in the window; true when it goes no further.
    bool handle(LiveWindow& live, QWidget& receiver, const QKeyEvent& key);

private:
    void stepRadio(LiveWindow& live, UnitId current, bool forward);

    EventDispatch& dispatch_;
    std::function<void(LiveWindow&)> closeRequested_;
};

}  // namespace lanzhou::forms::qt
