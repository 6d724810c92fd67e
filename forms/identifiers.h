#pragma once
// Window and unit identifiers. A unit (the window itself, a menu item, a
// control) is addressed by the pair of its window and its own id. The two
// are distinct types: one cannot be passed where the other belongs.

#include <cstdint>
#include <string_view>

namespace lanzhou::forms {

enum class WindowId : std::uint32_t {};  // 0x5201nnnn
enum class UnitId : std::uint32_t {};    // 0x0601nnnn window, 0x1601nnnn control, 0x2601nnnn menu item

constexpr std::uint32_t raw(WindowId id) {
    return static_cast<std::uint32_t>(id);
}

constexpr std::uint32_t raw(UnitId id) {
    return static_cast<std::uint32_t>(id);
}

// No unit: a control in the client area has it as its parent.
inline constexpr UnitId noUnit{};

// A window as the program names it to the toolkit: its id and its own unit.
struct WindowRef {
    WindowId window{};
    UnitId unit{};
    constexpr bool operator==(const WindowRef&) const = default;
};

// A unit's id with the name its definition carries; stands for the id
// wherever one is expected.
struct NamedUnit {
    UnitId id;
    std::string_view name;
    constexpr operator UnitId() const { return id; }
};

enum class UnitCategory { Window = 0, Control = 1, MenuItem = 2, Invalid = -1 };

// The category encoded in the top four bits of a unit id; Invalid when the
// fixed bits (the next four bits 6, bits 16 to 23 equal to 1) do not match.
constexpr UnitCategory categoryOf(UnitId unit) {
    const std::uint32_t bits = raw(unit);
    if (((bits >> 24) & 0xF) != 6 || ((bits >> 16) & 0xFF) != 1) return UnitCategory::Invalid;
    switch (bits >> 28) {
    case 0: return UnitCategory::Window;
    case 1: return UnitCategory::Control;
    case 2: return UnitCategory::MenuItem;
    default: return UnitCategory::Invalid;
    }
}

}  // namespace lanzhou::forms
