#pragma once
// The calculators' arithmetic on the x87 unit: long double is the extended
// format, so each operation rounds to a 64-bit significand in hardware (the
// unit's precision control set by resetFloatingPointUnit).

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64, "the x87 form needs long double with a 64-bit significand");

namespace lanzhou::numeric {

class X87Extended {
public:
    constexpr explicit X87Extended(double value) : value_(value) {}
    constexpr explicit X87Extended(long double value) : value_(value) {}

    friend X87Extended operator+(X87Extended a, X87Extended b) { return X87Extended(a.value_ + b.value_); }
    friend X87Extended operator-(X87Extended a, X87Extended b) { return X87Extended(a.value_ - b.value_); }
    friend X87Extended operator*(X87Extended a, X87Extended b) { return X87Extended(a.value_ * b.value_); }
    friend X87Extended operator/(X87Extended a, X87Extended b) { return X87Extended(a.value_ / b.value_); }
    friend X87Extended operator+(X87Extended a, double b) { return a + X87Extended(b); }
    friend X87Extended operator-(X87Extended a, double b) { return a - X87Extended(b); }
    friend X87Extended operator*(X87Extended a, double b) { return a * X87Extended(b); }
    friend X87Extended operator/(X87Extended a, double b) { return a / X87Extended(b); }

    constexpr long double value() const { return value_; }

private:
    long double value_;
};

inline double stored(X87Extended value) { return static_cast<double>(value.value()); }

}  // namespace lanzhou::numeric
