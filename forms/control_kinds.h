#pragma once
// The control kinds as the definition model knows them: one row per kind with
// its text property, its last property number, whether it takes the focus or
// holds other controls, and the defaults of its kind properties.

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>

#include "forms/properties.h"

namespace lanzhou::forms {

enum class ControlKind : int {
    EditBox = 5,
    ShapeBox = 7,
    GroupBox = 9,
    Label = 10,
    Button = 11,
    RadioBox = 13,
};

// Every kind, in the order of their numbers: the kind tables are checked
// against it when they are compiled.
inline constexpr ControlKind everyControlKind[] = {ControlKind::EditBox, ControlKind::ShapeBox,
                                                   ControlKind::GroupBox, ControlKind::Label,
                                                   ControlKind::Button,  ControlKind::RadioBox};

// Whether a table of rows with a `kind` member has exactly one row for every
// kind and no other rows.
template <typename Row, std::size_t N>
constexpr bool oneRowPerKind(const Row (&rows)[N]) {
    if (N != std::size(everyControlKind)) return false;
    for (ControlKind kind : everyControlKind) {
        int found = 0;
        for (const Row& row : rows) found += row.kind == kind ? 1 : 0;
        if (found != 1) return false;
    }
    return true;
}

struct KindDefault {
    int number;
    PropertyValue value;
};

struct ControlKindFacts {
    ControlKind kind;
    // The kind's text: Caption, or Content for an edit box; 0 for a shape box.
    int textNumber;
    // The highest kind property number; fonts and the label's unmodelled look
    // properties are in range without a value of their own.
    int lastNumber;
    bool focusable;      // can take the focus at all; TabStop decides whether Tab reaches it
    bool container;      // holds other controls
    bool namesNeighbour;  // its caption names the edit box beside it
    // Only the numbered properties that carry a PropertyValue.
    std::span<const KindDefault> defaults;
};

// The row of a kind; every ControlKind has one.
const ControlKindFacts& kindFacts(ControlKind kind);

// Every row, in the order of ControlKind.
std::span<const ControlKindFacts> allKinds();

inline bool isContainer(ControlKind kind) {
    return kindFacts(kind).container;
}

// Whether the kind has a property of this number (8 and up).
bool kindHasProperty(ControlKind kind, int number);

// The default of a kind property; nullopt when the kind has no such number.
// Fonts are not PropertyValues (they live in ControlDef::font), so the font
// numbers of every kind read as nullopt too.
std::optional<PropertyValue> kindDefault(ControlKind kind, int number);

}  // namespace lanzhou::forms
