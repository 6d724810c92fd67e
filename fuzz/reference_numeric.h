#pragma once
// Second implementations of the numeric text rules, written for clarity
// rather than speed, against which the fuzz targets cross-check the real ones.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lanzhou::fuzz {

// The text-to-number rule on top of strtod: full-width forms and U+3000
// replaced, leading blanks skipped, the longest decimal number matched, then
// converted with correct rounding.
double referenceTextToNumber(std::string_view text);

// Truncation toward zero and the low 32 bits, computed from the bit pattern.
std::int32_t referenceTruncate(double x);

// Every text that the number-to-text rule may give for x: one, or two where
// the last digit of the 17-digit intermediate decides the 13-digit rounding.
std::vector<std::string> referenceNumberTexts(double x);

// True when the two doubles are equal (zeros by their sign) or neighbours.
bool equalOrAdjacent(double a, double b);

}  // namespace lanzhou::fuzz
