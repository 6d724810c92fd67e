#include "numeric/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "numeric/decimal_to_double.h"

namespace lanzhou::numeric::detail {

double DecimalDigits::value() const {
    if (count_ == 0) {
        return 0.0;
    }
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The value lies in [10^(e-1), 10^e).
    const std::int64_t e = pointShift_ + exponent_;
    if (e > 310) {
        return kInfinity;
    }
    if (e < -330) {
        return 0.0;
    }
    if (count_ <= 19 && !truncatedNonzero_) {
        std::uint64_t integer = 0;
        for (int i = 0; i < count_; ++i) {
            integer = integer * 10 + static_cast<std::uint64_t>(digits_[i] - '0');
        }
        return decimalToDouble(integer, e - count_);
    }
    // "0.<digits>[1]e<e>": a nonzero digit after the kept ones stands for all
    // the truncated digits. std::from_chars rounds any number of digits
    // correctly.
    char text[2 + kKeptDigits + 1 + 1 + 8 + 8];
    char* out = text;
    *out++ = '0';
    *out++ = '.';
    out = std::copy(digits_, digits_ + count_, out);
    if (truncatedNonzero_) {
        *out++ = '1';
    }
    *out++ = 'e';
    out = std::to_chars(out, out + 8, e).ptr;  // -330 <= e <= 310
    double result = 0.0;
    if (std::from_chars(text, out, result).ec == std::errc::result_out_of_range) {
        result = e > 0 ? kInfinity : 0.0;
    }
    return result;
}

}  // namespace lanzhou::numeric::detail
