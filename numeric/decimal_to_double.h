#pragma once
// Rounding integer x 10^scale to the nearest double, ties to even.

#include <cstdint>

namespace lanzhou::numeric::detail {

inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Whether integer and 10^|scale| are both exact doubles, so that one
// multiplication or division rounds integer x 10^scale correctly.
inline bool isExactDecimal(std::uint64_t integer, std::int64_t scale) {
    return integer <= (std::uint64_t{1} << 53) && scale >= -22 && scale <= 22;
}

inline double exactDecimal(std::uint64_t integer, std::int64_t scale) {
    const auto m = static_cast<double>(integer);
    return scale >= 0 ? m * kExactPowersOfTen[scale] : m / kExactPowersOfTen[-scale];
}

// integer x 10^scale rounded to the nearest double, when it is not exact.
double inexactDecimalToDouble(std::uint64_t integer, std::int64_t scale);

// integer x 10^scale rounded to the nearest double.
inline double decimalToDouble(std::uint64_t integer, std::int64_t scale) {
    return isExactDecimal(integer, scale) ? exactDecimal(integer, scale)
                                          : inexactDecimalToDouble(integer, scale);
}

// The nearest double to a value in (integer, integer + 1) x 10^scale, when
// both ends round to the same double; false otherwise.
bool truncatedDecimalToDouble(std::uint64_t integer, std::int64_t scale, double& value);

}  // namespace lanzhou::numeric::detail
