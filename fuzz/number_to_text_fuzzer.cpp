// Every 8 bytes of the input as the bit pattern of a double. For each:
// the number-to-text rule agrees with a second implementation built on the
// exact decimal value; its text converts back to within the 13-digit rounding
// and gives the same text again; truncation agrees with a computation on the
// bit pattern; the integer-to-text rule reads back as the same integer.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/reference_numeric.h"
#include "numeric/numeric_text.h"

namespace {

namespace numeric = lanzhou::numeric;
using lanzhou::fuzz::describe;
using lanzhou::fuzz::quoted;

void checkNumberToText(double x) {
    const std::string text = numeric::NumberToText(x);
    const std::vector<std::string> expected = lanzhou::fuzz::referenceNumberTexts(x);
    FUZZ_CHECK(std::find(expected.begin(), expected.end(), text) != expected.end(),
               describe(x) + " gave " + quoted(text) + ", expected " + quoted(expected.front()));
    if (!std::isfinite(x)) return;

    const double back = numeric::TextToNumber(text);
    // 13 significant digits are within half a unit of the 13th digit, at most
    // 5e-13 of |x|, plus the 17-digit step and the rounding back to a double.
    const double bound = 5.002e-13 * std::fabs(x) + std::numeric_limits<double>::denorm_min();
    FUZZ_CHECK(std::fabs(back - x) <= bound,
               describe(x) + " gave " + quoted(text) + ", which reads back as " + describe(back));
    FUZZ_CHECK(x == 0 || std::signbit(back) == std::signbit(x), describe(x) + " gave " + quoted(text));
    // Below about 1e-310 the doubles are coarser than 13 digits, so a
    // subnormal's text need not come back as the same text.
    if (!std::isnormal(x)) return;
    const std::string again = numeric::NumberToText(back);
    FUZZ_CHECK(again == text, describe(x) + " gave " + quoted(text) + ", its value " + describe(back) +
                                  " gives " + quoted(again));
}

void checkTruncation(double x) {
    const std::int32_t truncated = numeric::TruncateToInteger(x);
    const std::int32_t expected = lanzhou::fuzz::referenceTruncate(x);
    FUZZ_CHECK(truncated == expected, describe(x) + " truncated to " + std::to_string(truncated) +
                                          ", expected " + std::to_string(expected));
    const std::string text = numeric::IntegerToText(truncated);
    FUZZ_CHECK(text == std::to_string(truncated), std::to_string(truncated) + " gave " + quoted(text));
    FUZZ_CHECK(numeric::TextToNumber(text) == static_cast<double>(truncated),
               quoted(text) + " reads back as " + describe(numeric::TextToNumber(text)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t offset = 0; offset + sizeof(double) <= size; offset += sizeof(double)) {
        double x;
        std::memcpy(&x, data + offset, sizeof x);
        checkNumberToText(x);
        checkTruncation(x);
    }
    return 0;
}
