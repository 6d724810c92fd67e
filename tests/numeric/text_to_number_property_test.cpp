// The text-to-number fuzz property: exact where the rule decides the bits,
// both neighbours only in the open zone (a midpoint up to a quarter of a unit
// in the last place above it, or digits past the 24th deciding).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/reference_numeric.h"
#include "numeric/numeric_text.h"

namespace lanzhou::fuzz {
namespace {

struct Case {
    const char* text;
    std::vector<double> accepted;
};

constexpr double two53 = 9007199254740992.0;  // doubles 2 apart above it

const Case cases[] = {
    {"0.3", {0.3}},
    {"-0.3", {-0.3}},
    {"0.1", {0x1.9999999999999p-4, 0.1}},  // 0.6 of a unit above the lower double: open
    {"-0", {-0.0}},
    {"-abc", {0.0}},
    {"1e23", {0x1.52d02c7e14af6p+76, 0x1.52d02c7e14af7p+76}},
    {"6.02214076e23", {6.02214076e23}},
    {"2.2250738585072011e-308", {0x0.fffffffffffffp-1022}},
    {"4.9406564584124654e-324", {0x1p-1074}},
    {"2.4703282292062327e-324", {0.0}},  // just below half the smallest subnormal
    {"1e-400", {0.0}},
    {"-1e-400", {-0.0}},
    {"1.7976931348623157e308", {0x1.fffffffffffffp+1023}},
    {"1e400", {HUGE_VAL}},
    {"9007199254740992.9", {two53}},
    {"9007199254740993", {two53, two53 + 2}},    // the midpoint itself
    {"9007199254740993.4", {two53, two53 + 2}},  // within a quarter unit above it
    {"9007199254740993.6", {two53 + 2}},         // beyond that
    {"-9007199254740993.5", {-two53, -two53 - 2}},
    // 1 + 3 × 2^-54 ends the zone above the midpoint between 1 and 1 + 2^-52.
    {"1.000000000000000166533453693773481063544750213623046875", {1.0, 1 + 0x1p-52}},
    {"1.00000000000000016653346", {1 + 0x1p-52}},
    // Past the zone, but cut after its 24th digit inside it.
    {"1.0000000000000001665334537", {1 + 0x1p-52, 1.0}},
    {"2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234772285886546332835517796989819938739800539093906315035659515570226392290858392449105184435931802849936536152500319370457678249219365623669863658480757001585769269903706311928279558551332927834338409351978015531246597263579574622766465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324673600968951340535537458516661134223766678604162159680461914467291840300530057530849048765391711386591646239524912623653881879636239373280423891018672348497668235089863388587925628302755995657524455507255189313690836254779186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125e-324",
     {0.0, 0x1p-1074}},  // exactly half the smallest subnormal
};

TEST(TextToNumberPropertyTest, AcceptsExactlyWhatTheRuleAllows) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::uint64_t> expected;
        for (double x : c.accepted) expected.push_back(std::bit_cast<std::uint64_t>(x));
        std::vector<std::uint64_t> actual;
        for (double x : acceptedTextToNumber(c.text)) actual.push_back(std::bit_cast<std::uint64_t>(x));
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected);
    }
}

// A conversion one unit in the last place off is refused wherever the rule
// decides; the neighbourly check it replaces let every one of these through.
TEST(TextToNumberPropertyTest, RefusesAPlantedOneUlpError) {
    const char* decided[] = {"0.3", "0.7", "12.5", "78.5", "2.5e-7", "6.02214076e23", "1.7976931348623157e308",
                             "4.9406564584124654e-324", "123456789012345678901234567890", "9007199254740993.6"};
    for (const char* text : decided) {
        SCOPED_TRACE(text);
        const double value = numeric::TextToNumber(text);
        EXPECT_TRUE(isAcceptedTextToNumber(text, value));
        EXPECT_FALSE(isAcceptedTextToNumber(text, std::nextafter(value, HUGE_VAL)));
        EXPECT_FALSE(isAcceptedTextToNumber(text, std::nextafter(value, -HUGE_VAL)));
    }
    // The sign of zero is decided too.
    EXPECT_FALSE(isAcceptedTextToNumber("-0", 0.0));
    EXPECT_FALSE(isAcceptedTextToNumber("abc", -0.0));
}

}  // namespace
}  // namespace lanzhou::fuzz
