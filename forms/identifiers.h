#pragma once
// Window and unit identifiers. A unit (the window itself, a menu item, a
// control) is addressed by the pair of its window and its own id.

#include <cstdint>

namespace lanzhou::forms {

using WindowId = std::uint32_t;  // 0x5201nnnn
using UnitId = std::uint32_t;    // 0x0601nnnn window, 0x1601nnnn control, 0x2601nnnn menu item

// A window as the program names it to the toolkit: its id and its own unit.
struct WindowRef {
    WindowId window = 0;
    UnitId unit = 0;
    constexpr bool operator==(const WindowRef&) const = default;
};

enum class UnitCategory { Window = 0, Control = 1, MenuItem = 2, Invalid = -1 };

// The category encoded in the top four bits of a unit id; Invalid when the
// fixed bits (the next four bits 6, bits 16 to 23 equal to 1) do not match.
constexpr UnitCategory categoryOf(UnitId unit) {
    if (((unit >> 24) & 0xF) != 6 || ((unit >> 16) & 0xFF) != 1) return UnitCategory::Invalid;
    switch (unit >> 28) {
    case 0: return UnitCategory::Window;
    case 1: return UnitCategory::Control;
    case 2: return UnitCategory::MenuItem;
    default: return UnitCategory::Invalid;
    }
}

}  // namespace lanzhou::forms
