#pragma once
// The default user-interface font: its size, and the font of a control that
// stores none.

class QWidget;

namespace lanzhou::forms::qt {

// The character height in pixels of the default font the windows were laid
// out for: 9 points at 96 dots per inch. Pixels here are the toolkit's
// device-independent ones, so the font grows with the screen's scale factor
// exactly as the windows' fixed sizes do.
inline constexpr int defaultFontPixels = 12;

// Gives the application's default font (and with it the per-class fonts a
// platform theme sets for menus, labels and the like) the designed height,
// whatever point size the desktop's theme asks for; the family stays the
// desktop's. Needs the application; idempotent.
void installDefaultFontSize();

// Gives the control the default user-interface font as its own, so that it
// no longer follows its Qt parent's: a group box's stored font stays its own
// and does not reach the radio boxes inside it.
void useDefaultFont(QWidget& control);

}  // namespace lanzhou::forms::qt
