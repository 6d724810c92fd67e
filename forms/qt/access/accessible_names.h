#pragma once
// Accessible names of controls that show no caption of their own: an edit
// box is named by the caption next to it, as a screen reader user would read
// the window; a shape box, like an edit box with no caption beside it, has
// no name (its internal one means nothing to the user).

#include "forms/form_definition.h"
#include "forms/qt/live/live_window.h"

namespace lanzhou::forms::qt {

// The control whose caption names the edit box: a label or button of the same
// parent just above it (overlapping it across), else one just left of it
// (overlapping it down); 0 when there is none.
UnitId captionedNeighbour(const FormDefinition& window, const ControlDef& box);

// Names the live controls that do not name themselves; run again after a
// caption changes.
void nameControls(LiveWindow& live, const FormDefinition& definition);

}  // namespace lanzhou::forms::qt
