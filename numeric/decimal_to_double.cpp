#include "numeric/decimal_to_double.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>
#include <system_error>

#include "numeric/power_of_five_table.h"

namespace lanzhou::numeric::detail {
namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kFractionBits = 52;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;

// Eisel and Lemire's method: the high 128 bits of integer x 5^scale (from a
// 128-bit 5^scale) settle the rounding, except when the bits below the ones
// kept are all ones and the truncated power might hide a carry; false then.
// (A bool and a reference rather than std::optional<double>, which would be
// returned through memory.)
bool eiselLemire(std::uint64_t integer, std::int64_t scale, double& value) {
    if (integer == 0 || scale < kSmallestPowerOfFive) {
        value = 0.0;
        return true;
    }
    if (scale > kLargestPowerOfFive) {
        value = kInfinity;
        return true;
    }
    const int leadingZeros = std::countl_zero(integer);
    const std::uint64_t w = integer << leadingZeros;
    const PowerOfFive& power = kPowersOfFive[scale - kSmallestPowerOfFive];

    const Uint128 first = static_cast<Uint128>(w) * power.high;
    auto high = static_cast<std::uint64_t>(first >> 64);
    auto low = static_cast<std::uint64_t>(first);
    // 55 bits are needed (53, one to round, one as the product may have a
    // leading zero); when the 9 below them are all ones a carry may come.
    constexpr std::uint64_t kBelowKept = 0x1FF;
    if ((high & kBelowKept) == kBelowKept) {
        const auto second = static_cast<std::uint64_t>((static_cast<Uint128>(w) * power.low) >> 64);
        low += second;
        high += low < second ? 1 : 0;
    }
    // Outside these scales the 128-bit power is inexact.
    if (low == std::numeric_limits<std::uint64_t>::max() && (scale < -27 || scale > 55)) {
        return false;
    }

    const int upperBit = static_cast<int>(high >> 63);
    const int shift = upperBit + 64 - kFractionBits - 3;
    std::uint64_t mantissa = high >> shift;  // 54 bits: the 53 kept and one to round
    // floor(log2(10^scale)) = (217706 * scale) >> 16 over the table's range.
    std::int64_t exponent = ((217706 * scale) >> 16) + 63 + upperBit - leadingZeros + 1023;

    if (exponent <= 0) {
        // Subnormal; no decimal value of at most 64 bits lies halfway here.
        if (-exponent + 1 >= 64) {
            value = 0.0;
            return true;
        }
        mantissa >>= -exponent + 1;
        mantissa += mantissa & 1;
        mantissa >>= 1;
        // A carry into the hidden bit makes it the smallest normal double,
        // which these same bits encode.
        value = std::bit_cast<double>(mantissa);
        return true;
    }
    // Exactly halfway, possible only for these scales: round down to even.
    if (low <= 1 && scale >= -4 && scale <= 23 && (mantissa & 3) == 1 && (mantissa << shift) == high) {
        mantissa &= ~std::uint64_t{1};
    }
    mantissa += mantissa & 1;
    mantissa >>= 1;
    if (mantissa >= 2 * kHiddenBit) {
        mantissa = kHiddenBit;
        ++exponent;
    }
    if (exponent >= 2047) {
        value = kInfinity;
        return true;
    }
    value = std::bit_cast<double>((mantissa & ~kHiddenBit) |
                                 (static_cast<std::uint64_t>(exponent) << kFractionBits));
    return true;
}

// The slow and sure way: std::from_chars on "<integer>e<scale>".
double readCanonical(std::uint64_t integer, std::int64_t scale) {
    // 1 <= integer < 2^64, so these limits settle the result without changing it.
    scale = std::clamp<std::int64_t>(scale, -400, 400);
    char text[32];
    char* out = std::to_chars(text, text + 20, integer).ptr;  // at most 20 digits
    *out++ = 'e';
    out = std::to_chars(out, out + 8, scale).ptr;
    double result = 0.0;
    if (std::from_chars(text, out, result).ec == std::errc::result_out_of_range) {
        result = scale > 0 ? kInfinity : 0.0;
    }
    return result;
}

}  // namespace

double inexactDecimalToDouble(std::uint64_t integer, std::int64_t scale) {
    double value = 0.0;
    return eiselLemire(integer, scale, value) ? value : readCanonical(integer, scale);
}

bool truncatedDecimalToDouble(std::uint64_t integer, std::int64_t scale, double& value) {
    double upper = 0.0;
    return eiselLemire(integer, scale, value) && eiselLemire(integer + 1, scale, upper) && value == upper;
}

}  // namespace lanzhou::numeric::detail
