#pragma once
// The focus within a live window: the tab order, Tab's step through it, and
// the radio boxes of one parent that clear each other.

#include <vector>

#include "forms/qt/live/live_window.h"

namespace lanzhou::forms::qt {

// The control a widget belongs to, looking through the widgets inside it; 0 for none.
UnitId unitOf(const LiveWindow& live, const QWidget* widget);

// The window's tab order by its working copy, less the controls a hidden or
// disabled container takes out of it.
std::vector<UnitId> liveTabOrder(const LiveWindow& live);

// The unit after (or before) `current` in `order`, wrapping round; the first
// (or last) when `current` is not in it. `order` is not empty.
UnitId stepThrough(const std::vector<UnitId>& order, UnitId current, bool forward);

// Moves the focus to the next or previous control of the tab order; always true.
bool moveFocus(LiveWindow& live, bool forward);

// Clears the other radio boxes of the same parent as `box`.
void clearSiblingRadios(LiveWindow& live, UnitId box);

}  // namespace lanzhou::forms::qt
