#pragma once
// Doubles drawn over the whole range, weighted towards the places where the
// two roundings (to 64 bits, then to a double) can go wrong: subnormals, the
// ends of the exponent range, signed zeros, infinities, NaNs with payloads,
// and second operands placed so that a sum or product lands next to a
// rounding midpoint or in the subnormal range.
//
// No signalling NaN is drawn: the x87 unit quietens one when it loads it, but
// an operand taken straight from memory meets the other NaN still signalling,
// which changes which NaN wins, so the x87 result depends on the compiler's
// choice of instruction. No calculator value is ever a signalling NaN.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace lanzhou::numeric::testing {

class OperandGenerator {
public:
    explicit OperandGenerator(std::uint64_t seed) : random_(seed) {}

    double operand() {
        const bool negative = (random_() & 1) != 0;
        double x = 0;
        switch (random_() % 10) {
        case 0: x = std::bit_cast<double>(random_()); break;  // any pattern, NaNs included
        case 1: x = withExponent(1 + random_() % 2046); break;
        case 2: x = withExponent(0); break;  // subnormal or zero
        case 3: x = withExponent(1990 + random_() % 57); break;
        case 4: x = withExponent(1 + random_() % 60); break;
        case 5: x = special(); break;
        case 6: x = static_cast<double>(static_cast<int>(random_() % 2001) - 1000); break;
        case 7: x = static_cast<double>(random_() % 100000) / std::pow(10.0, static_cast<double>(random_() % 8)); break;
        case 8: x = fewBits(static_cast<int>(random_() % 200) - 100); break;
        default: x = withExponent(1023 - 40 + random_() % 80); break;
        }
        if (std::isnan(x)) x = quiet(x);
        return negative ? -x : x;
    }

    static double quiet(double nan) {
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(nan) | std::uint64_t{1} << 51);
    }

    // A second operand for a: unrelated, or placed so that a + b, a − b or
    // a × b falls near a midpoint of either rounding, cancels, or lands in
    // the subnormal range.
    double partner(double a) {
        if (!std::isfinite(a) || a == 0 || random_() % 2 == 0) return operand();
        const int e = std::ilogb(a);
        const bool negative = (random_() & 1) != 0;
        double b = 0;
        switch (random_() % 4) {
        case 0: b = fewBits(e - 53 - static_cast<int>(random_() % 70)); break;  // just below a's last bit
        case 1: b = std::nextafter(a, random_() % 2 ? 0.0 : a * 2); break;     // cancels against a
        case 2: b = fewBits(-1074 - e + static_cast<int>(random_() % 80)); break;  // product near subnormals
        default: b = fewBits(1023 - e - static_cast<int>(random_() % 8)); break;   // product near overflow
        }
        return negative ? -b : b;
    }

    std::uint64_t next() { return random_(); }

private:
    double withExponent(std::uint64_t biased) {
        const std::uint64_t fraction = random_() & ((std::uint64_t{1} << 52) - 1);
        return std::bit_cast<double>(biased << 52 | fraction);
    }

    // 1 plus a few scattered low bits, times 2^e: sums and products of such
    // values end exactly on, or just off, the midpoints of both roundings.
    double fewBits(int e) {
        double m = 1;
        const int bits = static_cast<int>(random_() % 4);
        for (int i = 0; i < bits; ++i) m += std::ldexp(1.0, -1 - static_cast<int>(random_() % 52));
        return std::ldexp(m, e);
    }

    double special() {
        constexpr double values[] = {
            0.0,
            std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::max(),
            std::numeric_limits<double>::min(),
            std::numeric_limits<double>::denorm_min(),
            1.0,
            2.0,
            0.5,
            std::bit_cast<double>(std::uint64_t{0xFFF8000000000000}),  // the x87 default NaN
            std::bit_cast<double>(std::uint64_t{0x7FF8000000000001}),
        };
        return values[random_() % std::size(values)];
    }

    std::mt19937_64 random_;
};

}  // namespace lanzhou::numeric::testing
