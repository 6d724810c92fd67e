#include "numeric/portable_extended.h"

#include <cmath>
#include <cstring>

#include <mpfr.h>

namespace lanzhou::numeric {

namespace {

constexpr mpfr_prec_t precision = 64;
// The extended format in MPFR's convention (0.1b × 2^e): the largest finite
// value is just below 2^16384, the smallest normal 2^-16382 and the smallest
// subnormal 2^-16445 = 0.1b × 2^-16444.
constexpr mpfr_exp_t extendedEmax = 16384;
constexpr mpfr_exp_t extendedEmin = -16444;

constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;
// Sign set, quiet bit only: what the x87 unit gives for 0 × ∞, ∞ − ∞, 0 ÷ 0.
constexpr std::uint64_t defaultNaNSignificand = integerBit | quietBit;

static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32, "MPFR limbs of 32 or 64 bits");
constexpr int limbCount = 64 / GMP_NUMB_BITS;

// MPFR's exponent range is per thread and shared with anyone else using the
// library; an operation widens it to the extended one and puts it back.
class ExtendedRange {
public:
    ExtendedRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(extendedEmin);
        mpfr_set_emax(extendedEmax);
    }
    ~ExtendedRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    ExtendedRange(const ExtendedRange&) = delete;
    ExtendedRange& operator=(const ExtendedRange&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

}  // namespace

// An MPFR number over a PortableExtended's fields, with its limbs on the stack.
struct PortableOperation {
    mp_limb_t limbs[limbCount];
    mpfr_t number;

    explicit PortableOperation(const PortableExtended& value) {
        int kind = MPFR_ZERO_KIND;
        switch (value.kind_) {
        case PortableExtended::Kind::Zero: kind = MPFR_ZERO_KIND; break;
        case PortableExtended::Kind::Finite: kind = MPFR_REGULAR_KIND; break;
        case PortableExtended::Kind::Infinite: kind = MPFR_INF_KIND; break;
        case PortableExtended::Kind::NaN: kind = MPFR_NAN_KIND; break;
        }
        for (int i = 0; i < limbCount; ++i) {
            limbs[i] = static_cast<mp_limb_t>(value.significand_ >> (i * GMP_NUMB_BITS));
        }
        mpfr_custom_init(limbs, precision);
        mpfr_custom_init_set(number, value.negative_ ? -kind : kind, value.exponent_, precision, limbs);
    }

    PortableOperation() {
        limbs[0] = 0;
        if constexpr (limbCount > 1) limbs[limbCount - 1] = 0;
        mpfr_custom_init(limbs, precision);
        mpfr_custom_init_set(number, MPFR_ZERO_KIND, 0, precision, limbs);
    }

    PortableOperation(const PortableOperation&) = delete;
    PortableOperation& operator=(const PortableOperation&) = delete;

    PortableExtended result() const {
        PortableExtended out;
        out.negative_ = mpfr_signbit(number) != 0;
        switch (mpfr_custom_get_kind(number) < 0 ? -mpfr_custom_get_kind(number) : mpfr_custom_get_kind(number)) {
        case MPFR_ZERO_KIND: out.kind_ = PortableExtended::Kind::Zero; break;
        case MPFR_INF_KIND: out.kind_ = PortableExtended::Kind::Infinite; break;
        case MPFR_NAN_KIND:
            // MPFR's NaN has neither sign nor payload; it only ever comes
            // from an invalid operation here.
            out.kind_ = PortableExtended::Kind::NaN;
            out.negative_ = true;
            out.significand_ = defaultNaNSignificand;
            return out;
        default:
            out.kind_ = PortableExtended::Kind::Finite;
            out.exponent_ = static_cast<std::int32_t>(mpfr_custom_get_exp(number));
            for (int i = 0; i < limbCount; ++i) {
                out.significand_ |= static_cast<std::uint64_t>(limbs[i]) << (i * GMP_NUMB_BITS);
            }
            break;
        }
        return out;
    }

    using Function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

    static PortableExtended apply(Function function, const PortableExtended& a, const PortableExtended& b) {
        if (a.kind_ == PortableExtended::Kind::NaN || b.kind_ == PortableExtended::Kind::NaN) {
            return propagatedNaN(a, b);
        }
        const PortableOperation x(a);
        const PortableOperation y(b);
        PortableOperation z;
        const ExtendedRange range;
        const int ternary = function(z.number, x.number, y.number, MPFR_RNDN);
        mpfr_subnormalize(z.number, ternary, MPFR_RNDN);
        return z.result();
    }

    // The x87 rule: one NaN operand is the result; of two, the one with the
    // larger significand, and the positive one where they are equal.
    static PortableExtended propagatedNaN(const PortableExtended& a, const PortableExtended& b) {
        if (a.kind_ != PortableExtended::Kind::NaN) return b;
        if (b.kind_ != PortableExtended::Kind::NaN) return a;
        if (a.significand_ != b.significand_) return a.significand_ > b.significand_ ? a : b;
        return a.negative_ ? b : a;
    }
};

PortableExtended::PortableExtended(double value) : negative_(std::signbit(value)) {
    if (std::isnan(value)) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        // Loading a signalling NaN quietens it, as the x87 unit does.
        kind_ = Kind::NaN;
        significand_ = integerBit | quietBit | (bits & ((std::uint64_t{1} << 52) - 1)) << 11;
    } else if (std::isinf(value)) {
        kind_ = Kind::Infinite;
    } else if (value != 0) {
        // frexp gives exactly MPFR's form: |value| = m × 2^e with 0.5 ≤ m < 1;
        // m has at most 53 bits, so m × 2^64 is an exact integer below 2^64.
        int exponent = 0;
        const double fraction = std::frexp(std::fabs(value), &exponent);
        kind_ = Kind::Finite;
        exponent_ = exponent;
        significand_ = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    }
}

PortableExtended operator+(const PortableExtended& a, const PortableExtended& b) {
    return PortableOperation::apply(mpfr_add, a, b);
}
PortableExtended operator-(const PortableExtended& a, const PortableExtended& b) {
    return PortableOperation::apply(mpfr_sub, a, b);
}
PortableExtended operator*(const PortableExtended& a, const PortableExtended& b) {
    return PortableOperation::apply(mpfr_mul, a, b);
}
PortableExtended operator/(const PortableExtended& a, const PortableExtended& b) {
    return PortableOperation::apply(mpfr_div, a, b);
}

double stored(const PortableExtended& value) {
    if (value.kind_ == PortableExtended::Kind::NaN) {
        const std::uint64_t bits = (value.negative_ ? std::uint64_t{1} << 63 : 0) | std::uint64_t{0x7FF} << 52 |
                                   (value.significand_ >> 11 & ((std::uint64_t{1} << 52) - 1));
        double out;
        std::memcpy(&out, &bits, sizeof out);
        return out;
    }
    // One rounding from the exact 64-bit value to the nearest double, with
    // the precision of the subnormal range where the value lies there.
    const PortableOperation x(value);
    const ExtendedRange range;
    return mpfr_get_d(x.number, MPFR_RNDN);
}

}  // namespace lanzhou::numeric
