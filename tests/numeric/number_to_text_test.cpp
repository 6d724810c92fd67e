/*
 * Checks NumberToText in two ways: against fixed texts, and against expectedText, a slow second
 * computation of the same rule. expectedText takes the exact decimal digits, rounds them to 17 and
 * then to 13 places, and chooses plain or exponent form. Random, subnormal and near-boundary
 * doubles go through expectMatchesExactRule, which compares the two. Infinities and NaNs have a
 * table of their own. The generators use fixed seeds, so a failure comes back on the next run.
 */
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "numeric/arithmetic.h"
#include "numeric/numeric_text.h"

namespace lanzhou::numeric {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct Case {
    double x;
    const char* expected;
};

void expectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(NumberToText(c.x), c.expected) << std::hexfloat << c.x;
    }
}

// Rounds the digit string to n digits, ties away from zero; a carry out of
// the first digit raises the exponent.
void roundAwayFromZero(std::string& digits, std::size_t n, int& exponent) {
    // The digit at n alone decides, whatever follows it, so the string must be longer than n.
    const bool up = digits[n] >= '5';
    digits.resize(n);
    if (!up) {
        return;
    }
    std::size_t i = n;
    // Trailing nines become zeros while the carry moves left. i ends just after the digit to
    // raise, or at 0 if all were nines.
    while (i > 0 && digits[i - 1] == '9') {
        digits[--i] = '0';
    }
    if (i == 0) {
        // "999" has become "000"; the 1 in front and the dropped last zero make it "100", with the
        // exponent one higher.
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    } else {
        ++digits[i - 1];
    }
}

// The rule computed independently for a finite nonzero x, from the exact
// decimal expansion (768 significant digits hold every double exactly).
std::string expectedText(double x) {
    // Large enough for 768 digits, the point and an exponent such as "e-324", 774 characters in
    // all. to_chars writes no terminating zero, so end marks where the text stops.
    char text[800];
    const auto end =
        std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific, 767).ptr;
    std::string digits;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            digits += *p;
        }
    }
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a plus is skipped first.
    std::from_chars(p + 1 + (p[1] == '+'), end, exponent);

    // Rounding in two steps can differ from rounding once. If 49999 follows the thirteenth digit,
    // the first step turns it into 5000 and the second then rounds up, where a single step would
    // round down.
    roundAwayFromZero(digits, 17, exponent);
    roundAwayFromZero(digits, 13, exponent);
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string result = x < 0 ? "-" : "";
    // Tested after rounding, because a carry can change the form: 9999999999999.5 starts with
    // exponent 12, rounds up to 13 and is written "1e+013".
    if (exponent < -4 || exponent >= 13) {
        result += digits[0];
        if (digits.size() > 1) {
            result += "." + digits.substr(1);
        }
        char e[16];
        // The exponent has a sign and at least three digits.
        std::snprintf(e, sizeof e, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        result += e;
    } else if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        // For 100 the digits are "1" and whole is 3, so two zeros are added. For 12.5 they are
        // "125" and whole is 2, so the point goes after "12".
        if (digits.size() <= whole) {
            result += digits + std::string(whole - digits.size(), '0');
        } else {
            result += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    } else {
        // 0.0001 has exponent -4, which puts three zeros between the point and its digit.
        result += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return result;
}

void expectMatchesExactRule(double x) {
    ASSERT_EQ(NumberToText(x), expectedText(x)) << std::hexfloat << x;
}

TEST(NumberToTextTest, Examples) {
    // volatile keeps the compiler from working out the sums and quotients in advance. The sum of
    // 0.1 and 0.2 lies slightly above 0.3, and the excess must vanish in the 13 digits.
    const volatile double one = 1, two = 2, three = 3, tenth = 0.1, fifth = 0.2;
    expectAll({
        {12.5, "12.5"}, {100, "100"}, {78.5, "78.5"}, {tenth + fifth, "0.3"},
        {one / three, "0.3333333333333"}, {two / three, "0.6666666666667"},
        {1234567890123, "1234567890123"}, {12345678901234, "1.234567890123e+013"},
        {9999999999999.5, "1e+013"}, {0.0001, "0.0001"}, {0.00001, "1e-005"},
        {0.000015, "1.5e-005"}, {1e100, "1e+100"}, {-2.5, "-2.5"},
    });
}

TEST(NumberToTextTest, FormBoundariesAndExponents) {
    const volatile double tenth = 0.1, three = 3;
    expectAll({
        {1e13, "1e+013"}, {9999999999999, "9999999999999"}, {999999999999.95, "999999999999.9"},
        {0.0001, "0.0001"}, {0.0000999, "9.99e-005"}, {0.00009999999999999, "9.999999999999e-005"},
        {0.000099999999999995, "0.0001"}, {tenth * three, "0.3"}, {1, "1"}, {10, "10"},
        {0.5, "0.5"}, {123456.789, "123456.789"}, {-0.00123, "-0.00123"},
        {std::numeric_limits<double>::denorm_min(), "4.940656458412e-324"},
        {-std::numeric_limits<double>::denorm_min(), "-4.940656458412e-324"},
        {std::numeric_limits<double>::min(), "2.225073858507e-308"},
        {std::numeric_limits<double>::max(), "1.797693134862e+308"},
        {1e-300, "1e-300"}, {1.5e-10, "1.5e-010"}, {3e20, "3e+020"},
    });
}

TEST(NumberToTextTest, SpecialValues) {
    // Given as bits because the sign and fraction of a NaN select its text: 0xFFF8000000000000
    // alone gives "-1.#IND", while one more fraction bit gives "-1.#QNAN". Minus zero loses its
    // sign.
    const struct {
        std::uint64_t bits;
        const char* expected;
    } cases[] = {
        {0x0000000000000000, "0"},        {0x8000000000000000, "0"},
        {0x7FF0000000000000, "1.#INF"},   {0xFFF0000000000000, "-1.#INF"},
        {0xFFF8000000000000, "-1.#IND"},  {0x7FF8000000000000, "1.#QNAN"},
        {0xFFF8000000000001, "-1.#QNAN"}, {0x7FFFFFFFFFFFFFFF, "1.#QNAN"},
        {0xFFFC000000000000, "-1.#QNAN"}, {0x7FF0000000000001, "1.#SNAN"},
        {0xFFF0000000000001, "-1.#SNAN"}, {0x7FF4000000000000, "1.#SNAN"},
        {0xFFF7FFFFFFFFFFFF, "-1.#SNAN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberToText(std::bit_cast<double>(c.bits)), c.expected) << std::hex << c.bits;
    }
}

// The calculators' invalid operations, through their arithmetic (on arm64 a
// plain double operation gives a NaN of the other sign).
TEST(NumberToTextTest, InvalidOperationsGiveTheIndefiniteNaN) {
    const volatile double zero = 0, infinity = inf;
    // stored() brings the extended result back to a double, and the NaN must still have the one
    // bit pattern that prints as "-1.#IND".
    EXPECT_EQ(NumberToText(stored(Extended(zero) * infinity)), "-1.#IND");
    EXPECT_EQ(NumberToText(stored(Extended(infinity) - infinity)), "-1.#IND");
    EXPECT_EQ(NumberToText(stored(Extended(zero) / zero)), "-1.#IND");
}

TEST(NumberToTextTest, RandomBitPatternsMatchTheExactRule) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        const double x = std::bit_cast<double>(random());
        // Random bits also form infinities and NaNs, for which expectedText has no rule.
        if (std::isfinite(x) && x != 0) {
            expectMatchesExactRule(x);
        }
    }
}

TEST(NumberToTextTest, SubnormalsMatchTheExactRule) {
    std::mt19937_64 random(11);
    std::uniform_int_distribution<std::uint64_t> fraction(1, (std::uint64_t{1} << 52) - 1);
    for (int i = 0; i < 20000; ++i) {
        // With the exponent field left at zero the value is subnormal, and the growing shift
        // reaches down to the smallest ones. A shift may also leave zero; expectedText then trims
        // all digits away and pads back to "0". Even rounds get the sign bit.
        const std::uint64_t bits = fraction(random) >> (i % 52);
        expectMatchesExactRule(std::bit_cast<double>(bits | (i % 2 ? 0 : 0x8000000000000000)));
    }
}

// Doubles next to a rounding boundary of the 13 shown digits (a 14th digit
// of 5), of a carry into a new decade, and exact ties at digit 18.
TEST(NumberToTextTest, NearRoundingBoundariesMatchTheExactRule) {
    std::mt19937_64 random(13);
    std::uniform_int_distribution<std::uint64_t> prefix(1'000'000'000'000, 9'999'999'999'999);
    std::uniform_int_distribution<int> exponent(-320, 300);
    for (int i = 0; i < 2000; ++i) {
        // "5" puts the value at the middle between two 13-digit results, "49999" just below it,
        // where the two rounding steps matter. Every third round uses exponent 0, which keeps the
        // number whole.
        const std::string text = std::to_string(prefix(random)) + (i % 2 ? "5" : "49999") + "e" +
                                 std::to_string(i % 3 ? exponent(random) : 0);
        // from_chars leaves x alone when the number is out of range, as with an exponent of 300.
        // The walk below then starts from 0.
        double x = 0;
        std::from_chars(text.data(), text.data() + text.size(), x);
        for (int k = 0; k < 20; ++k) {
            expectMatchesExactRule(x);
            // Moves to the next representable double, so twenty neighbours going up from the start
            // are checked.
            x = std::nextafter(x, inf);
        }
    }
    for (int power = -323; power <= 308; ++power) {
        const std::string text = "1e" + std::to_string(power);
        double x = 0;
        std::from_chars(text.data(), text.data() + text.size(), x);
        expectMatchesExactRule(x);
        // The neighbour below a power of ten starts with a run of nines, so rounding must carry
        // into the next decade: just under 1e13 still gives "1e+013".
        expectMatchesExactRule(std::nextafter(x, 0.0));
        expectMatchesExactRule(std::nextafter(x, inf));
    }
    constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;
    std::uniform_int_distribution<std::uint64_t> significand(kHiddenBit, 2 * kHiddenBit - 1);
    for (int i = 0; i < 2000; ++i) {
        // Dividing a 53-bit whole number by 4, 8, 16 or 32 is exact and leaves a short fraction
        // ending in 5. Sixteen whole digits followed by .25 put that 5 at digit 18 with nothing
        // after it, a true tie for the rounding to 17.
        expectMatchesExactRule(std::ldexp(static_cast<double>(significand(random)), -2 - i % 4));
    }
}

}  // namespace
}  // namespace lanzhou::numeric
