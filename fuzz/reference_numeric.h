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

// Every double the text-to-number rule allows for the text: the correctly
// rounded value, and its other neighbour where the rule leaves the choice
// open (a decimal value from a midpoint up to a quarter of a unit in the last
// place above it), for the number as written and for it cut after its 24th
// significant digit (whether later digits count is open too). Elsewhere the
// rule decides every bit, and so does this where the C library's strtod and
// strtold follow the rounding direction (glibc does); where they round only
// to nearest, a value within 2^-64 of the zone's ends may pass both ways.
std::vector<double> acceptedTextToNumber(std::string_view text);

// Whether value, bit for bit, is one of acceptedTextToNumber(text).
bool isAcceptedTextToNumber(std::string_view text, double value);

}  // namespace lanzhou::fuzz
