#pragma once
// Showing a top-level window whatever state the desktop left it in.

class QWidget;

namespace lanzhou::forms::qt {

// Maps the window in its normal state: a window the desktop has minimised
// (its own minimise box, or the toolkit's no-tray hiding) comes back instead
// of being shown as an icon again. Neither raises nor activates it.
void showUnminimised(QWidget& window);

// Shows the window minimised: on the desktop's task list, out of the way.
void showMinimised(QWidget& window);

}  // namespace lanzhou::forms::qt
