/*
 * Pins down the edge cases of three independent conversions: when a text counts as empty, how a
 * double becomes a 32-bit integer, and how that integer is written. Each is called directly on
 * fixed inputs and shares no state with the others.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "numeric/numeric_text.h"

namespace lanzhou::numeric {
namespace {

using namespace std::string_view_literals;

TEST(IsEmptyTextTest, OnlyMissingAndZeroLengthTextsAreEmpty) {
    EXPECT_TRUE(IsEmptyText(std::nullopt));
    EXPECT_TRUE(IsEmptyText(""sv));
    // The length decides, not the pointer: this view is empty although characters lie behind it.
    EXPECT_TRUE(IsEmptyText(std::string_view("12", 0)));
    EXPECT_FALSE(IsEmptyText(" "sv));
    EXPECT_FALSE(IsEmptyText("\u3000"sv));
    // The sv suffix keeps the zero byte, giving a length of 1. As a plain C string it would be
    // empty.
    EXPECT_FALSE(IsEmptyText("\0"sv));
    EXPECT_FALSE(IsEmptyText("0"sv));
}

TEST(TruncateToIntegerTest, TruncatesTowardZeroAndKeepsTheLow32Bits) {
    constexpr double twoTo31 = 2147483648.0;
    constexpr double twoTo32 = 4294967296.0;
    constexpr double twoTo63 = 9223372036854775808.0;
    // Below 2^63 in magnitude the whole part wraps: 3000000000 - 2^32 = -1294967296. From 2^63 on
    // the result is 0, as for 1e19, whose low 32 bits are not zero.
    const struct {
        double x;
        std::int32_t expected;
    } cases[] = {
        {12.9, 12},
        {-12.9, -12},
        {0.999, 0},
        {-0.999, 0},
        {-0.0, 0},
        {2147483647.5, 2147483647},
        {2147483648.0, -2147483647 - 1},
        {3000000000.0, -1294967296},
        {4294967296.0, 0},
        {1e19, 0},
        {twoTo31, -2147483647 - 1},
        {twoTo32 + 5, 5},
        {-twoTo31, -2147483647 - 1},
        {-twoTo31 - 1, 2147483647},
        {-2147483648.9, -2147483647 - 1},
        {4294967295.9, -1},
        {twoTo63, 0},
        {-twoTo63, 0},
        {std::nextafter(twoTo63, 0.0), -1024},  // 2^63 - 1024
        {-std::nextafter(twoTo63, 0.0), 1024},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {-std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::max(), 0},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TruncateToInteger(c.x), c.expected) << "x = " << std::hexfloat << c.x;
    }
}

TEST(IntegerToTextTest, WritesPlainSignedDecimal) {
    // The lowest value is written as -2147483647 - 1 because 2147483648 alone does not fit in a
    // 32-bit int.
    const struct {
        std::int32_t value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {-12, "-12"},
        {5050, "5050"},
        {-1, "-1"},
        {2147483647, "2147483647"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntegerToText(c.value), c.expected);
    }
}

}  // namespace
}  // namespace lanzhou::numeric
