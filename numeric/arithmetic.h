#pragma once
// The calculators' arithmetic: every operation is rounded to a 64-bit
// significand (the x87 extended format), and every value a calculator keeps
// between operations is rounded again to a double. Where a formula evaluates
// two operations in one step, the value between them stays extended.
//
//   double t1 = stored(Extended(a) + b);        // one operation, stored
//   double p  = stored(Extended(r) * pi * 2);   // one step: r*pi kept extended

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64,
              "the calculators need long double with a 64-bit significand (x87 extended format)");

namespace lanzhou::numeric {

class Extended {
public:
    constexpr explicit Extended(double value) : value_(value) {}
    constexpr explicit Extended(long double value) : value_(value) {}

    friend Extended operator+(Extended a, Extended b) { return Extended(a.value_ + b.value_); }
    friend Extended operator-(Extended a, Extended b) { return Extended(a.value_ - b.value_); }
    friend Extended operator*(Extended a, Extended b) { return Extended(a.value_ * b.value_); }
    friend Extended operator/(Extended a, Extended b) { return Extended(a.value_ / b.value_); }
    friend Extended operator+(Extended a, double b) { return a + Extended(b); }
    friend Extended operator-(Extended a, double b) { return a - Extended(b); }
    friend Extended operator*(Extended a, double b) { return a * Extended(b); }
    friend Extended operator/(Extended a, double b) { return a / Extended(b); }

    constexpr long double value() const { return value_; }

private:
    long double value_;
};

// Rounds an extended value to the double that a calculator stores.
inline double stored(Extended value) { return static_cast<double>(value.value()); }

// Puts the floating-point unit into its initial state (64-bit precision, to
// nearest, all exceptions masked); the entry calls it once at start-up.
void resetFloatingPointUnit();

}  // namespace lanzhou::numeric
