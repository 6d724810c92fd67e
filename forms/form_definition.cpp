#include "forms/form_definition.h"

#include <algorithm>
#include <span>

namespace lanzhou::forms {

namespace {

constexpr int black = 0x000000;
constexpr int white = 0xFFFFFF;

struct KindDefault {
    int number;
    PropertyValue value;
};

// Only the numbered properties that carry a PropertyValue are listed. Fonts
// live in ControlDef::font, so the font numbers of every kind are absent and
// read as nullopt. A picture is the bytes of an image; empty means none.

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

std::span<const KindDefault> defaultsOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::EditBox: return editBoxDefaults;
    case ControlKind::ShapeBox: return shapeBoxDefaults;
    case ControlKind::GroupBox: return groupBoxDefaults;
    case ControlKind::Label: return labelDefaults;
    case ControlKind::Button: return buttonDefaults;
    case ControlKind::RadioBox: return radioBoxDefaults;
    }
    return {};
}

}  // namespace

std::optional<PropertyValue> kindDefault(ControlKind kind, int number) {
    for (const KindDefault& entry : defaultsOf(kind)) {
        if (entry.number == number) return entry.value;
    }
    return std::nullopt;
}

PropertyValue kindProperty(const ControlDef& control, int number) {
    auto stored = std::find_if(control.properties.begin(), control.properties.end(),
                               [number](const auto& entry) { return entry.first == number; });
    if (stored != control.properties.end()) return stored->second;
    if (std::optional<PropertyValue> fallback = kindDefault(control.kind, number)) return *fallback;
    return PropertyValue{0};
}

}  // namespace lanzhou::forms
