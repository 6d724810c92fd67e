#include "forms/control_kinds.h"

#include <algorithm>

namespace lanzhou::forms {

namespace {

constexpr int black = 0x000000;
constexpr int white = 0xFFFFFF;

// Fonts live in ControlDef::font, so the font numbers of every kind are
// absent and read as nullopt. A picture is the bytes of an image; empty means none.

const KindDefault editBoxDefaults[] = {
    {edit::Content, std::string()},
    {edit::Border, 1},
    {edit::TextColour, black},
    {edit::BackColour, white},
    {edit::HideSelection, true},
    {edit::MaxLength, 0},
    {edit::MultiLine, false},
    {edit::ScrollBars, 0},
    {edit::Alignment, 0},
    {edit::InputMode, edit::InputNormal},
    {edit::PasswordChar, std::string("*")},
    {edit::ConvertCase, 0},
};

// The label's unnamed stored properties (effect, border, gradient, picture)
// stay at their defaults in every window and are not modelled.
const KindDefault labelDefaults[] = {
    {label::Caption, std::string()},
    {label::TextColour, black},
    {label::BackColour, systemColour},
    {label::HAlign, 0},
    {label::WordWrap, false},
    {label::VAlign, 1},
};

const KindDefault buttonDefaults[] = {
    {button::Picture, std::string()},
    {button::ButtonType, 0},
    {button::Caption, std::string()},
    {button::HAlign, 1},
    {button::VAlign, 1},
};

const KindDefault radioBoxDefaults[] = {
    {radio::Picture, std::string()},
    {radio::PushLike, false},
    {radio::Flat, false},
    {radio::Caption, std::string()},
    {radio::TextOnLeft, false},
    {radio::HAlign, 0},
    {radio::VAlign, 1},
    {radio::TextColour, black},
    {radio::BackColour, systemColour},
    {radio::Checked, false},
};

const KindDefault groupBoxDefaults[] = {
    {group::Caption, std::string()},
    {group::Alignment, 0},
    {group::TextColour, black},
    {group::BackColour, systemColour},
};

const KindDefault shapeBoxDefaults[] = {
    {shape::BackColour, systemColour},
    {shape::Shape, 0},
    {shape::LineEffect, 0},
    {shape::LineStyle, 1},
    {shape::LineWidth, 1},
    {shape::LineColour, black},
    {shape::FillColour, transparentColour},
};

constexpr ControlKindFacts kinds[] = {
    // kind                 text            last               focus  holds  names
    {ControlKind::EditBox, edit::Content, edit::ConvertCase, true, false, false, editBoxDefaults},
    {ControlKind::ShapeBox, 0, shape::FillColour, false, true, false, shapeBoxDefaults},
    {ControlKind::GroupBox, group::Caption, group::Font, false, true, false, groupBoxDefaults},
    {ControlKind::Label, label::Caption, label::VAlign, false, false, true, labelDefaults},
    {ControlKind::Button, button::Caption, button::Font, true, false, true, buttonDefaults},
    {ControlKind::RadioBox, radio::Caption, radio::Checked, true, false, false, radioBoxDefaults},
};
static_assert(oneRowPerKind(kinds), "every control kind has one row");

}  // namespace

// The table has a row for each kind (checked above), so the search finds one.
const ControlKindFacts& kindFacts(ControlKind kind) {
    return *std::find_if(std::begin(kinds), std::end(kinds),
                         [kind](const ControlKindFacts& facts) { return facts.kind == kind; });
}

std::span<const ControlKindFacts> allKinds() {
    return kinds;
}

bool kindHasProperty(ControlKind kind, int number) {
    return number >= 8 && number <= kindFacts(kind).lastNumber;
}

std::optional<PropertyValue> kindDefault(ControlKind kind, int number) {
    for (const KindDefault& entry : kindFacts(kind).defaults) {
        if (entry.number == number) return entry.value;
    }
    return std::nullopt;
}

}  // namespace lanzhou::forms
