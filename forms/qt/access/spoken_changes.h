#pragma once
// Texts the program puts where the user is not: a screen reader follows the
// focus and says nothing of a result box that changes beside it, so the
// change is told as a notification of the window.

class QWidget;

namespace lanzhou::forms::qt {

// Tells a screen reader the text `control` now shows when the control is on
// screen in the active window but has not the focus (the focused box is read
// by the screen reader itself). Does nothing while no assistive technology
// listens.
void speakChangeAwayFromFocus(QWidget& control);

}  // namespace lanzhou::forms::qt
