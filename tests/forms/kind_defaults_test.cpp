#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/form_definition.h"

namespace lanzhou::forms {
namespace {

using Kind = ControlKind;

std::string describe(const PropertyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "text \"" + *text + "\"";
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "bool true" : "bool false";
    return "int " + std::to_string(std::get<int>(value));
}

// What the defaults look like on screen is checked on realised controls
// (tests/forms/qt/realise/kind_defaults_shown_test.cpp); here, that every
// kind's defaults are properties of that kind, each once, that the kind's
// text is among them as an empty text, and that a lookup finds each one.
TEST(KindDefaultTest, EveryKindsDefaultsAreItsOwnPropertiesEachOnce) {
    for (const Kind kind : everyControlKind) {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)));
        const ControlKindFacts& facts = kindFacts(kind);
        EXPECT_EQ(facts.kind, kind);
        std::set<int> seen;
        for (const KindDefault& entry : facts.defaults) {
            EXPECT_TRUE(kindHasProperty(kind, entry.number)) << entry.number;
            EXPECT_TRUE(seen.insert(entry.number).second) << entry.number << " twice";
            const std::optional<PropertyValue> found = kindDefault(kind, entry.number);
            ASSERT_TRUE(found.has_value()) << entry.number;
            EXPECT_EQ(*found, entry.value) << describe(*found);
        }
        if (facts.textNumber != 0) {
            EXPECT_EQ(kindDefault(kind, facts.textNumber), PropertyValue{std::string()});
        }
        EXPECT_FALSE(kindHasProperty(kind, facts.lastNumber + 1));
        EXPECT_FALSE(kindHasProperty(kind, 7));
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
