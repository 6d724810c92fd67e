#include "forms/qt/live/window_showing.h"

#include <QWidget>

namespace lanzhou::forms::qt {

// Qt keeps the minimised state over a hide, and a window shown in it maps as
// an icon; an activation asked for then waits for a map that never comes.
void showUnminimised(QWidget& window) {
    const Qt::WindowStates state = window.windowState();
    if (state & Qt::WindowMinimized) window.setWindowState(state & ~Qt::WindowMinimized);
    window.show();
}

void showMinimised(QWidget& window) {
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    window.show();
}

}  // namespace lanzhou::forms::qt
