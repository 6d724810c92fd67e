#pragma once
// The five text rules shared by every calculator. All are pure, never fail and
// read no locale: every text yields a number, every number yields a text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lanzhou::numeric {

// A text as it comes out of an edit box: UTF-8, or missing (no value at all).
// A missing text behaves like the empty text in every rule.
using Text = std::optional<std::string_view>;

// True when the text is missing or has no characters; a text of blanks is not empty.
bool IsEmptyText(Text text);

namespace detail {
// TextToNumber for a text that is present.
double textToNumber(std::string_view text);
}  // namespace detail

// The double value of the longest beginning of the text that forms a decimal
// number (full-width digits, signs, full stop, exponent letters and U+3000
// read like their ASCII forms); 0 when no number starts the text.
// Inline so that the optional never crosses a call: passed by value it goes
// through memory, and that costs more than reading a short number.
inline double TextToNumber(Text text) { return text ? detail::textToNumber(*text) : 0.0; }

// Truncates toward zero and keeps the low 32 bits; NaN, infinities and
// magnitudes of 2^63 and more give 0.
std::int32_t TruncateToInteger(double x);

// Plain signed decimal, no padding or grouping.
std::string IntegerToText(std::int32_t value);

// Thirteen significant digits in the general format ("0.3", "1.5e-005",
// "1.#INF"); never "-0".
std::string NumberToText(double x);

}  // namespace lanzhou::numeric
