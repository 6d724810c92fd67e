#pragma once
// Work that waits for a window to be on screen: the tray icon of the start-up
// window is added once the window is first mapped, so that its set-up (a
// D-Bus query for a StatusNotifier host, the X embedding) does not delay the
// window's first picture (TrayIcons::hold).

#include <functional>

class QObject;
class QWidget;

namespace lanzhou::forms::qt {

// Runs `then` from the event loop, in `context`, after the shown `window` has
// been exposed for the first time (mapped and painted).
void afterFirstExposure(QWidget& window, QObject* context, std::function<void()> then);

}  // namespace lanzhou::forms::qt
