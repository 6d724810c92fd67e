// A held-back window activated through the window manager (its task bar
// entry, Alt+Tab: a _NET_ACTIVE_WINDOW request) would sit on top of the modal
// window that holds it and drop every key. As with a click on it, the modal
// window or message box comes to the front instead, unless it is minimised.

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "forms/qt/input/input_gate.h"
#include "forms/qt/live/live_window.h"

namespace lanzhou::forms::qt {

namespace {

// A modal window the user has minimised stays so: the window manager then
// hands the focus to a held-back window on its own, and that is no request
// to bring the modal one back.
bool holderMinimised() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<FormWindow*>(top);
        if (form && form->live().blockCount == 0 && !form->live().closed && form->isMinimized()) return true;
    }
    return false;
}

}  // namespace

void InputGate::onWindowActivate(QObject* watched) {
    auto* form = dynamic_cast<FormWindow*>(watched);
    if (!form || form->live().blockCount == 0 || form->live().closed) return;
    // After the activation has been handled: activating another window from
    // inside it would nest one activation in the other.
    QTimer::singleShot(0, this, [this, window = QPointer<FormWindow>(form)] {
        if (window && window->live().blockCount > 0 && !window->live().closed && !holderMinimised()) raiseHolder_();
    });
}

}  // namespace lanzhou::forms::qt
