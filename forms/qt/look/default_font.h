#pragma once
// The font of a control that stores none.

class QWidget;

namespace lanzhou::forms::qt {

// Gives the control the default user-interface font as its own, so that it
// no longer follows its Qt parent's: a group box's stored font stays its own
// and does not reach the radio boxes inside it.
void useDefaultFont(QWidget& control);

}  // namespace lanzhou::forms::qt
