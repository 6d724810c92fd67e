#pragma once
// The calculators' arithmetic without the x87 unit: the same extended format
// (64-bit significand, 15-bit exponent range, subnormals) kept in plain
// integers, each operation correctly rounded by GNU MPFR, to nearest, ties to
// even. Invalid operations give the x87 default NaN (sign set, quiet bit only)
// and NaN operands propagate as the x87 unit propagates them, so every value,
// NaNs included, is stored as the same double bits as on x87.

#include <cstdint>

namespace lanzhou::numeric {

class PortableExtended {
public:
    explicit PortableExtended(double value);

    friend PortableExtended operator+(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator-(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator*(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator/(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator+(const PortableExtended& a, double b) { return a + PortableExtended(b); }
    friend PortableExtended operator-(const PortableExtended& a, double b) { return a - PortableExtended(b); }
    friend PortableExtended operator*(const PortableExtended& a, double b) { return a * PortableExtended(b); }
    friend PortableExtended operator/(const PortableExtended& a, double b) { return a / PortableExtended(b); }

    friend double stored(const PortableExtended& value);

    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };

private:
    PortableExtended() = default;
    friend struct PortableOperation;

    Kind kind_ = Kind::Zero;
    bool negative_ = false;
    // Finite: the value is 0.significand × 2^exponent with the top bit set
    // (MPFR's convention). NaN: the x87 significand, quiet bit included.
    std::int32_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

// Rounds an extended value to the double that a calculator stores.
double stored(const PortableExtended& value);

}  // namespace lanzhou::numeric
