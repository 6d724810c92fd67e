/*
 * Checks the conversion of text to a double, from short tables of grammar cases through
 * million-digit inputs to random data. The tables of texts and expected values go through
 * expectConverts, which calls TextToNumber and compares bit patterns. The two random tests need no
 * table: one prints a double and expects the same double back, the other compares with
 * plainReading, a second and simpler implementation that leaves the rounding to strtod. Both start
 * from fixed seeds, so a failing input comes up again when the same build is rerun.
 */
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "numeric/numeric_text.h"
#include "tests/numeric/full_width.h"

namespace lanzhou::numeric {
namespace {

using namespace std::string_view_literals;
using testing::fullWidth;

constexpr double inf = std::numeric_limits<double>::infinity();

struct Case {
    // A view rather than a C string, so that rows written with the sv suffix keep their NUL bytes;
    // without the suffix the text would end at the first one.
    std::string_view text;
    double expected;
};

// Compares bit for bit, so that -0 and +0 differ.
void expectConverts(std::string_view text, double expected) {
    const double actual = TextToNumber(text);
    // The message shows at most 60 bytes of the text, since some inputs run to a million digits,
    // and prints hexfloat so that a difference in the last bit stays visible.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
        << "text \"" << (text.size() <= 60 ? text : text.substr(0, 60)) << "\" (" << text.size()
        << " bytes) gave " << std::hexfloat << actual << ", expected " << expected;
}

void expectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        expectConverts(c.text, c.expected);
    }
}

// Reading stops at the first character that cannot extend the number, and what came before counts:
// "1.2.3" gives 1.2, "1,000" gives 1 and "0x1A" gives the 0 before the x.
TEST(TextToNumberTest, ReadsTheLongestLeadingNumber) {
    expectAll({
        {"12.50", 12.5}, {"3.14", 3.14}, {"  12", 12}, {"12abc", 12}, {"12 34", 12},
        {"1.2.3", 1.2}, {"5.", 5}, {".5", 0.5}, {"-.5", -0.5}, {"+7", 7},
        {"1e3", 1000}, {"1E3", 1000}, {"1d3", 1000}, {"1D3", 1000}, {"2e", 2}, {"2e+", 2},
        {"abc", 0}, {".", 0}, {"-", 0}, {"- 5", 0}, {"++5", 0}, {"", 0},
        {"0x1A", 0}, {"1,000", 1}, {"inf", 0}, {"1e400", inf}, {"-1e400", -inf}, {"1e-400", 0},
        {"１２．５", 12.5}, {"\u30007", 7},
    });
}

TEST(TextToNumberTest, MissingTextGivesPositiveZero) {
    // Compares bits because == would also accept -0.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(TextToNumber(std::nullopt)), 0u);
}

// A minus sign takes effect when a number follows it. "-abc" and "-." give +0, while "-0x10",
// which ends before the x, and the underflowing "-1e-400" give -0.
TEST(TextToNumberTest, SignsAndZeros) {
    expectAll({
        {"-", 0}, {"-abc", 0}, {"+", 0}, {"-.", 0}, {"-e5", 0}, {"--5", 0}, {"+-5", 0},
        {"-0", -0.0}, {"-0.000", -0.0}, {"-.0e999", -0.0}, {"+0", 0}, {"0e-99999", 0},
        {"-1e-400", -0.0}, {"-2.5", -2.5}, {"-0x10", -0.0},
    });
}

// The exponent is taken whole or not at all: "2e+x" falls back to 2, and "2e3e4" stops at the
// second e with 2000.
TEST(TextToNumberTest, ExponentNeedsADigit) {
    expectAll({
        {"2e5x", 200000}, {"2ex", 2}, {"2e+x", 2}, {"2e-", 2}, {"2d", 2}, {"2D-", 2},
        {"2e-3", 0.002}, {"2E+3", 2000}, {"2d-3", 0.002}, {"2D+03", 2000}, {"2e3e4", 2000},
        {"2e 3", 2}, {".5e1", 5}, {"5.e1", 50}, {"0x10", 0}, {"nan", 0}, {"infinity", 0}, {"e5", 0},
    });
}

TEST(TextToNumberTest, SkipsOnlyLeadingBlanks) {
    expectAll({
        {"\t\n\v\f\r 12", 12}, {"\u3000\u3000 \u30007", 7}, {" \u3000-3", -3},
        {"\x1c" "12", 0}, {"\x08" "12", 0}, {"1\u30002", 1}, {"- \u30005", 0}, {"\u3000", 0}, {"   ", 0},
    });
}

TEST(TextToNumberTest, ReadsFullWidthFormsLikeAscii) {
    expectAll({
        {"１２．５", 12.5}, {"－．５", -0.5}, {"＋７", 7}, {"－０", -0.0}, {"－", 0},
        {"１ｅ３", 1000}, {"１Ｅ３", 1000}, {"１ｄ３", 1000}, {"１Ｄ３", 1000}, {"１ｅ－３", 0.001},
        {"1e＋3", 1000}, {"2e５", 200000}, {"1２.5", 12.5}, {"12.５", 12.5}, {"12．5", 12.5},
        {"-１", -1}, {"－1", -1}, {"．5", 0.5}, {"１ｅ", 1}, {"１２ａ", 12}, {"１，０００", 1},
        {"ｉｎｆ", 0}, {"１．２．３", 1.2}, {"１２　３４", 12}, {"１ｅ４００", inf},
    });
}

// A truncated or malformed UTF-8 sequence ends the number just as a letter does. EF BC 80 and EF
// BD 9F are U+FF00 and U+FF5F, one step outside the full-width range U+FF01 to U+FF5E; C0 B1 is an
// overlong encoding of "1" and must not be read as a digit.
TEST(TextToNumberTest, OtherBytesEndTheNumber) {
    expectAll({
        {"12\xFF", 12}, {"12\xEF", 12}, {"12\xEF\xBC", 12}, {"1\xEF\xBC" "5", 1}, {"12\xE3\x80", 12},
        {"\xC0\xB1", 0}, {"\xEF\xBC\x91\xEF\xBC", 1}, {"1\xEF\xBD\x9F", 1}, {"1\xEF\xBC\x80", 1},
        {"\xE2\x80\x83" "5", 0}, {"1\x80" "5", 1}, {"\xEF\xBC\x8E\xEF\xBC\x95", 0.5},
        {"12\0" "34"sv, 12}, {"\0" "12"sv, 0}, {"1\0.5"sv, 1}, {"1e\0" "5"sv, 1}, {"\0"sv, 0},
    });
}

// Cases around a tie, and inputs far longer than any digit buffer: the
// result must still be the correctly rounded value.
TEST(TextToNumberTest, LongAndExtremeInputs) {
    const std::string million(1'000'000, '0');
    const std::string tie = "9007199254740993";  // 2^53 + 1, halfway between two doubles
    const double above = 0x1p53 + 2;
    // A bare tie goes to the even 2^53, but one nonzero digit a million places later must lift it
    // to 2^53 + 2, so the tail cannot simply be cut off. The large exponents cancel the added
    // zeros: a million zeros and then 16 digits after the point, times 10^1000016, is the tie
    // again.
    const struct {
        std::string text;
        double expected;
    } table[] = {
        {tie, 0x1p53},
        {tie + "." + million, 0x1p53},
        {tie + "." + million + "1", above},
        {"9007199254740993" + million + "e-1000000", 0x1p53},
        {"9007199254740993" + million + "1e-1000001", above},
        {"0." + million + "9007199254740993e1000016", 0x1p53},
        {"0." + million + "1e1000000", 0.1},
        {"0." + million + "1e1000001", 1},
        {"1" + million + "e-1000000", 1},
        {"1." + million + "1", 1},
        {"0." + million + "1", 0},
        {million, 0},
        {"-0." + million, -0.0},
        {"-" + million + "e999", -0.0},
        {std::string(1'000'000, '9'), inf},
        {"-" + std::string(1'000'000, '7'), -inf},
        {std::string(400, '9'), inf},
        {"1e99999999999999999999", inf},
        {"1e-99999999999999999999", 0},
        {"-1e-99999999999999999999", -0.0},
        {"1e" + std::string(100, '9'), inf},
        {"1e-" + std::string(100, '9'), 0},
        {"0e" + std::string(100, '9'), 0},
        {"1e-9223372036854775809", 0},
        {"1e9223372036854775808", inf},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"1.7976931348623159e308", inf},  // rounds past the largest double
        {"2.4703282292062327e-324", 0},  // just below half the smallest subnormal
        {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
        {"2.2250738585072014e-308", 0x1p-1022},
    };
    for (const auto& c : table) {
        expectConverts(c.text, c.expected);
        // A full-width first digit takes the reader that handles any form.
        std::string wide = c.text;
        // Each row needs an ASCII digit: without one, first would be npos and substr would throw.
        const std::size_t first = wide.find_first_of("0123456789");
        wide.replace(first, 1, fullWidth(wide.substr(first, 1)));
        expectConverts(wide, c.expected);
    }
}

// Every double written with 17 digits or with its shortest digits must read
// back as itself, in ASCII and in full-width form; normal and subnormal.
TEST(TextToNumberTest, RandomDoublesRoundTrip) {
    std::mt19937_64 random(20240613);
    const auto expectRoundTrip = [](double x, std::chars_format format, int precision) {
        char text[40];
        // A negative precision selects the shortest digits that identify x. Otherwise precision
        // counts the digits after the point, so 16 in scientific form gives 17 significant digits,
        // enough to identify a double.
        const auto end = precision < 0 ? std::to_chars(text, text + sizeof text, x, format).ptr
                                       : std::to_chars(text, text + sizeof text, x, format, precision).ptr;
        // to_chars writes no terminating NUL, so the length comes from the end pointer.
        const std::string_view ascii(text, static_cast<std::size_t>(end - text));
        expectConverts(ascii, x);
        expectConverts(fullWidth(ascii), x);
    };
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread the values over the whole exponent range. About one pattern in 2048
        // is an infinity or NaN, which the isfinite check below skips.
        double x = std::bit_cast<double>(random());
        if (i % 4 == 0) {
            // The shift clears the sign and the 11 exponent bits and leaves the 52 fraction bits.
            x = std::bit_cast<double>(random() >> 12);  // subnormal
        }
        if (std::isfinite(x)) {
            expectRoundTrip(x, std::chars_format::scientific, 16);
            expectRoundTrip(x, std::chars_format::general, -1);
        }
    }
}

// The rule read the plain way: map the characters, match the grammar one
// character at a time, and let strtod (the C locale's) round the match.
double plainReading(std::string_view text) {
    std::string mapped;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        if (byte(0) < 0x80) {
            mapped += text[i++];
            continue;
        }
        if (text.size() - i >= 3) {
            // EF BC 91 gives F000 + F00 + 11 = FF11, which the mapping below turns into 0x31, the
            // digit 1. The value means something only when threeBytes holds, so both uses test
            // that first.
            const unsigned codePoint = (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
            const bool threeBytes =
                (byte(0) & 0xF0) == 0xE0 && (byte(1) & 0xC0) == 0x80 && (byte(2) & 0xC0) == 0x80;
            if (threeBytes && codePoint >= 0xFF01 && codePoint <= 0xFF5E) {
                mapped += static_cast<char>(codePoint - 0xFF01 + 0x21);
                i += 3;
                continue;
            }
            if (threeBytes && codePoint == 0x3000) {
                mapped += ' ';
                i += 3;
                continue;
            }
        }
        mapped += '\x01';  // belongs to no number
        ++i;
    }
    // Blanks, sign, digits, full stop, digits, then an exponent with a digit.
    std::size_t i = std::min(mapped.find_first_not_of(" \t\n\v\f\r"), mapped.size());
    // Returns the index of the first non-digit from k on; a result equal to k means that no digit
    // stands there.
    const auto digitsFrom = [&](std::size_t k) {
        while (k < mapped.size() && mapped[k] >= '0' && mapped[k] <= '9') {
            ++k;
        }
        return k;
    };
    std::string plain;
    if (i < mapped.size() && (mapped[i] == '+' || mapped[i] == '-')) {
        plain = mapped[i] == '-' ? "-" : "";
        ++i;
    }
    const std::size_t mantissa = i;
    i = digitsFrom(i);
    // A full stop needs a digit on at least one side: "5." and ".5" are numbers, while a lone "."
    // leaves i at mantissa.
    if (i < mapped.size() && mapped[i] == '.' && (i > mantissa || digitsFrom(i + 1) > i + 1)) {
        i = digitsFrom(i + 1);
    }
    // Returns before strtod and so drops a sign already read: "-abc" gives +0.
    if (i == mantissa) {
        return 0.0;
    }
    plain += mapped.substr(mantissa, i - mantissa);
    if (i < mapped.size() && std::string_view("eEdD").find(mapped[i]) != std::string_view::npos) {
        std::size_t k = i + 1;
        if (k < mapped.size() && (mapped[k] == '+' || mapped[k] == '-')) {
            ++k;
        }
        if (digitsFrom(k) > k) {
            // strtod takes no d exponent, so the letter is always written as e: "2D+03" becomes
            // "2e+03".
            plain += "e" + mapped.substr(i + 1, digitsFrom(k) - i - 1);
        }
    }
    // plain holds nothing beyond the matched grammar, so strtod never sees forms it would accept
    // but the rule does not, such as "0x10" or "inf".
    return std::strtod(plain.c_str(), nullptr);
}

// Random texts of number pieces, full-width forms, blanks and stray bytes.
TEST(TextToNumberTest, RandomTextsMatchAPlainReading) {
    // The long digit runs and ready-made exponents let overflow, underflow and more than 17 digits
    // arise from a few pieces.
    const std::string_view pieces[] = {
        "0", "1", "5", "9", "7", "0", "3", ".", "e", "E", "d", "D", "+", "-", " ", "\t", "\u3000",
        "０", "１", "５", "９", "．", "＋", "－", "ｅ", "Ｅ", "ｄ", "Ｄ", "a", "x", ",", "\0"sv,
        "\xEF", "\xEF\xBC", "\xFF", "\xE3\x80", "ａ", "\xEF\xBD\x9F", "\xEF\xBC\x80", "99999999",
        "00000000", "12345678901234567890", "e308", "e-320", "e+22", "5e-324",
    };
    std::mt19937_64 random(99);
    // Both bounds are inclusive, hence the minus one; a length of 0 tries the empty text.
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 24);
    for (int i = 0; i < 50000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += pieces[piece(random)];
        }
        expectConverts(text, plainReading(text));
    }
}

}  // namespace
}  // namespace lanzhou::numeric
