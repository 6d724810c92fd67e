#include <cmath>

#include "numeric/numeric_text.h"

namespace lanzhou::numeric {

std::int32_t TruncateToInteger(double x) {
    constexpr double twoTo63 = 9223372036854775808.0;
    // The negated test also catches NaN.
    if (!(std::fabs(x) < twoTo63)) {
        return 0;
    }
    const auto whole = static_cast<std::int64_t>(x);  // truncates toward zero
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole)));
}

}  // namespace lanzhou::numeric
