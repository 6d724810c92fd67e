#pragma once
// Qt key events as the program's KeyDown sees them: virtual key codes and
// modifier bits.

#include <Qt>

namespace lanzhou::forms::qt {

// The virtual key code of a Qt key; the numeric key pad reports its digits,
// minus, decimal point and slash as the main keys. 0 for keys without one.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// Bit 0 Ctrl, bit 1 Shift, bit 2 Alt.
int modifierBits(Qt::KeyboardModifiers modifiers);

}  // namespace lanzhou::forms::qt
