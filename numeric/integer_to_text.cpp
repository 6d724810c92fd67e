/*
 * Formats a 32-bit integer as decimal in a stack buffer.
 */
#include <charconv>

#include "numeric/numeric_text.h"

namespace lanzhou::numeric {

std::string IntegerToText(std::int32_t value) {
    char buffer[16];  // "-2147483648" is the longest
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so result.ptr marks the end.
    return std::string(buffer, result.ptr);
}

}  // namespace lanzhou::numeric
