#pragma once
// The significant digits of a decimal number as it is read, in bounded memory
// whatever the length of the text: the first kKeptDigits digits, whether any
// later digit is nonzero, and saturated exponents. That is enough to round
// every text correctly, since a double and the midpoints between doubles
// have at most 767 significant digits.

#include <cstdint>

namespace lanzhou::numeric::detail {

class DecimalDigits {
public:
    static constexpr int kKeptDigits = 800;
    // An exponent stops growing here, far beyond any that a text of realistic
    // length could bring back into range; one more digit still fits.
    static constexpr std::int64_t kExponentLimit = 100'000'000'000'000'000;

    void addIntegerDigit(char digit) {
        if (count_ == 0 && digit == '0') {
            return;
        }
        ++pointShift_;
        keep(digit);
    }

    void addFractionDigit(char digit) {
        if (count_ == 0 && digit == '0') {
            --pointShift_;
            return;
        }
        keep(digit);
    }

    // The exponent after the letter, saturated near +/-10 kExponentLimit.
    void setExponent(std::int64_t exponent) { exponent_ = exponent; }

    // The value 0.d1d2d3... x 10^(pointShift + exponent) rounded to the
    // nearest double, ties to even; never negative.
    double value() const;

private:
    void keep(char digit) {
        if (count_ < kKeptDigits) {
            digits_[count_++] = digit;
        } else if (digit != '0') {
            truncatedNonzero_ = true;
        }
    }

    char digits_[kKeptDigits];
    int count_ = 0;
    bool truncatedNonzero_ = false;
    std::int64_t pointShift_ = 0;  // bounded by the text's length
    std::int64_t exponent_ = 0;
};

}  // namespace lanzhou::numeric::detail
