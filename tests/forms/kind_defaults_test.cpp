#include <gtest/gtest.h>

#include <string>

#include "forms/form_definition.h"

namespace lanzhou::forms {
namespace {

using Kind = ControlKind;

struct DefaultCase {
    Kind kind;
    int number;
    PropertyValue expected;
};

std::string describe(const PropertyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "text \"" + *text + "\"";
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "bool true" : "bool false";
    return "int " + std::to_string(std::get<int>(value));
}

// The value and its type both matter: a choice is an int, a flag a bool.
TEST(KindDefaultTest, EveryModelledPropertyHasItsDefault) {
    const std::string none;
    const DefaultCase cases[] = {
        {Kind::EditBox, edit::Content, none},
        {Kind::EditBox, edit::Border, 1},
        {Kind::EditBox, edit::TextColour, 0x000000},
        {Kind::EditBox, edit::BackColour, 0xFFFFFF},
        {Kind::EditBox, edit::HideSelection, true},
        {Kind::EditBox, edit::MaxLength, 0},
        {Kind::EditBox, edit::MultiLine, false},
        {Kind::EditBox, edit::ScrollBars, 0},
        {Kind::EditBox, edit::Alignment, 0},
        {Kind::EditBox, edit::InputMode, 0},
        {Kind::EditBox, edit::PasswordChar, std::string("*")},
        {Kind::EditBox, edit::ConvertCase, 0},
        {Kind::Label, label::Caption, none},
        {Kind::Label, label::TextColour, 0x000000},
        {Kind::Label, label::BackColour, systemColour},
        {Kind::Label, label::HAlign, 0},
        {Kind::Label, label::WordWrap, false},
        {Kind::Label, label::VAlign, 1},
        {Kind::Button, button::Picture, none},
        {Kind::Button, button::ButtonType, 0},
        {Kind::Button, button::Caption, none},
        {Kind::Button, button::HAlign, 1},
        {Kind::Button, button::VAlign, 1},
        {Kind::RadioBox, radio::Picture, none},
        {Kind::RadioBox, radio::PushLike, false},
        {Kind::RadioBox, radio::Flat, false},
        {Kind::RadioBox, radio::Caption, none},
        {Kind::RadioBox, radio::TextOnLeft, false},
        {Kind::RadioBox, radio::HAlign, 0},
        {Kind::RadioBox, radio::VAlign, 1},
        {Kind::RadioBox, radio::TextColour, 0x000000},
        {Kind::RadioBox, radio::BackColour, systemColour},
        {Kind::RadioBox, radio::Checked, false},
        {Kind::GroupBox, group::Caption, none},
        {Kind::GroupBox, group::Alignment, 0},
        {Kind::GroupBox, group::TextColour, 0x000000},
        {Kind::GroupBox, group::BackColour, systemColour},
        {Kind::ShapeBox, shape::BackColour, systemColour},
        {Kind::ShapeBox, shape::Shape, 0},
        {Kind::ShapeBox, shape::LineEffect, 0},
        {Kind::ShapeBox, shape::LineStyle, 1},
        {Kind::ShapeBox, shape::LineWidth, 1},
        {Kind::ShapeBox, shape::LineColour, 0x000000},
        {Kind::ShapeBox, shape::FillColour, transparentColour},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(c.kind)) + " property " + std::to_string(c.number));
        std::optional<PropertyValue> actual = kindDefault(c.kind, c.number);
        ASSERT_TRUE(actual.has_value());
        EXPECT_EQ(*actual, c.expected) << describe(*actual) << " instead of " << describe(c.expected);
    }
}

// Fonts live in ControlDef::font, and the common numbers 0 to 7 are no kind
// property; neither reads as a kind default, nor does a number past the kind's.
TEST(KindDefaultTest, FontsCommonAndUnknownNumbersHaveNone) {
    const std::pair<Kind, int> cases[] = {
        {Kind::EditBox, edit::Font},   {Kind::Label, label::Font},     {Kind::Button, button::Font},
        {Kind::RadioBox, radio::Font}, {Kind::GroupBox, group::Font},  {Kind::EditBox, prop::Visible},
        {Kind::Label, prop::Left},     {Kind::EditBox, 21},            {Kind::Label, 9},
        {Kind::Label, 27},             {Kind::Button, 14},             {Kind::RadioBox, 19},
        {Kind::GroupBox, 13},          {Kind::ShapeBox, 15},           {Kind::ShapeBox, -1},
    };
    for (const auto& [kind, number] : cases) {
        EXPECT_FALSE(kindDefault(kind, number).has_value())
            << "kind " << static_cast<int>(kind) << " property " << number;
    }
}

TEST(KindPropertyTest, StoredValueWinsOverTheDefault) {
    ControlDef box;
    box.kind = Kind::EditBox;
    box.properties = {{edit::InputMode, edit::InputDigitsAndMinus}, {edit::Content, std::string("12")}};
    EXPECT_EQ(kindProperty(box, edit::InputMode), PropertyValue{3});
    EXPECT_EQ(kindProperty(box, edit::Content), PropertyValue{std::string("12")});
    EXPECT_EQ(kindProperty(box, edit::BackColour), PropertyValue{0xFFFFFF});
    EXPECT_EQ(kindProperty(box, edit::HideSelection), PropertyValue{true});
}

TEST(KindPropertyTest, DefaultsFollowTheControlsKind) {
    ControlDef control;
    control.kind = Kind::Button;
    EXPECT_EQ(kindProperty(control, 11), PropertyValue{1});  // HAlign centred
    control.kind = Kind::RadioBox;
    EXPECT_EQ(kindProperty(control, 11), PropertyValue{std::string()});  // Caption
    control.kind = Kind::GroupBox;
    EXPECT_EQ(kindProperty(control, 11), PropertyValue{systemColour});  // BackColour
}

TEST(KindPropertyTest, NumberWithoutDefaultReadsAsZero) {
    ControlDef label;
    label.kind = Kind::Label;
    EXPECT_EQ(kindProperty(label, label::Font), PropertyValue{0});
    EXPECT_EQ(kindProperty(label, 40), PropertyValue{0});
}

}  // namespace
}  // namespace lanzhou::forms
