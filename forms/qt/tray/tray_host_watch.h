#pragma once
// The desktop's notification area going away while a window waits in it.

#include <functional>

class QObject;
class QWidget;

namespace lanzhou::forms::qt {

// Calls `lost` when the notification area goes away while `window` is hidden
// (its host has ended), so that the window can be brought within the user's
// reach; at most once for each time the window is hidden. The watch
// lasts as long as `context` (the tray icon) does. Qt tells of the tray's end
// only through its availability, so that is checked twice a second while the
// window is hidden, and not at all while it is shown.
void whenTrayHostGoes(QObject& context, QWidget& window, std::function<void()> lost);

}  // namespace lanzhou::forms::qt
