#pragma once
// Event numbers. Non-negative numbers are a kind's own events, negative ones
// are events every control has.

namespace lanzhou::forms::event {

inline constexpr int Created = 0;         // window: after all controls exist, before first show
inline constexpr int TrayEvent = 9;       // window: argument 1 the tray event type
inline constexpr int Clicked = 0;         // button, radio box, menu item
inline constexpr int ContentChanged = 0;  // edit box: the user changed the text
inline constexpr int KeyDown = -9;        // any control: key code, modifier state; may return a bool

// Tray event types.
inline constexpr int TrayClick = 1;
inline constexpr int TrayDoubleClick = 2;
inline constexpr int TrayContext = 3;

// KeyDown modifier bits.
inline constexpr int ModCtrl = 1;
inline constexpr int ModShift = 2;
inline constexpr int ModAlt = 4;

// Virtual key codes that the program looks at.
inline constexpr int KeyEnter = 13;
inline constexpr int KeyEscape = 27;

}  // namespace lanzhou::forms::event
