#include <cstdint>

#include "numeric/decimal_digits.h"
#include "numeric/decimal_to_double.h"
#include "numeric/eight_digits.h"
#include "numeric/numeric_text.h"
#include "numeric/wide_forms.h"

namespace lanzhou::numeric {
namespace {

using detail::DecimalDigits;
using detail::isDigit;
using detail::WideFormReader;

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }
bool isSign(char c) { return c == '+' || c == '-'; }
bool isFullWidthLead(const char* p, const char* end) {
    return p != end && static_cast<unsigned char>(*p) == 0xEF;
}

bool isIdeographicSpace(const char* p, const char* end) {
    return end - p >= 3 && p[0] == '\xE3' && p[1] == '\x80' && p[2] == '\x80';
}

const char* skipBlanks(const char* p, const char* end) {
    while (p != end) {
        if (isBlank(*p)) {
            ++p;
        } else if (isIdeographicSpace(p, end)) {
            p += 3;
        } else {
            break;
        }
    }
    return p;
}

// Whether an ASCII number that ended at p might go on in full-width form: a
// full-width character there, or after an exponent letter and its sign.
bool mayContinueInFullWidth(const char* p, const char* end) {
    if (p != end && isExponentLetter(*p)) {
        ++p;
        if (p != end && isSign(*p)) {
            ++p;
        }
    }
    return isFullWidthLead(p, end);
}

// At most this many significant digits fit a 64-bit integer.
constexpr std::int64_t kIntegerDigits = 19;

// Reads the exponent at a letter: an optional sign and at least one digit,
// saturated far beyond any exponent that matters; 0 when no digit follows,
// and then the number ends before the letter.
std::int64_t readExponent(const char* letter, const char* end) {
    WideFormReader in(letter, end);
    in.advance();
    bool negative = false;
    if (isSign(in.peek())) {
        negative = in.peek() == '-';
        in.advance();
    }
    std::int64_t exponent = 0;
    for (char c; isDigit(c = in.peek()); in.advance()) {
        if (exponent < DecimalDigits::kExponentLimit) {
            exponent = exponent * 10 + (c - '0');
        }
    }
    return negative ? -exponent : exponent;
}

// Reads a mantissa again from its start into storage for any length, for the
// cases that 19 digits leave open.
double readLongNumber(const char* mantissa, const char* end) {
    WideFormReader in(mantissa, end);
    DecimalDigits digits;
    for (char c; isDigit(c = in.peek()); in.advance()) {
        digits.addIntegerDigit(c);
    }
    if (in.peek() == '.') {
        in.advance();
        for (char c; isDigit(c = in.peek()); in.advance()) {
            digits.addFractionDigit(c);
        }
    }
    if (isExponentLetter(in.peek())) {
        digits.setExponent(readExponent(in.position(), in.end()));
    }
    return digits.value();
}

// The general reader: sign, mantissa and exponent in any mix of ASCII and
// full-width forms, of any length. False when no mantissa starts the text.
// (Results come back through a reference: a returned std::optional<double>
// makes a round trip through memory that costs more than the reading.)
bool readAnyNumber(const char* p, const char* end, double& value) {
    WideFormReader in(p, end);
    bool negative = false;
    if (isSign(in.peek())) {
        negative = in.peek() == '-';
        in.advance();
    }
    const char* const start = in.position();
    std::uint64_t integer = 0;                // exact while digitCount <= 19
    std::int64_t digitCount = 0;
    for (char c; isDigit(c = in.peek()); in.advance()) {
        integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
        ++digitCount;
    }
    std::int64_t fractionDigits = 0;
    if (in.peek() == '.') {
        in.advance();
        for (char c; isDigit(c = in.peek()); in.advance()) {
            integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
            ++fractionDigits;
        }
        digitCount += fractionDigits;
    }
    if (digitCount == 0) {
        return false;
    }
    double magnitude = 0.0;
    if (digitCount <= kIntegerDigits) {
        const std::int64_t exponent = isExponentLetter(in.peek()) ? readExponent(in.position(), in.end()) : 0;
        magnitude = detail::decimalToDouble(integer, exponent - fractionDigits);
    } else {
        magnitude = readLongNumber(start, end);  // leading zeros count here
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

// Reads an exponent's digits from p, saturated far beyond any exponent that
// matters.
std::int64_t readAsciiExponentDigits(const char*& p, const char* end) {
    std::int64_t exponent = 0;
    for (; p != end && isDigit(*p); ++p) {
        if (exponent < DecimalDigits::kExponentLimit) {
            exponent = exponent * 10 + (*p - '0');
        }
    }
    return exponent;
}

// The first 19 significant digits of a longer mantissa, and the power of
// ten that goes with them. The digits are there: no bounds to check.
void readNineteenDigits(const char* p, const char* integerEnd, std::uint64_t& integer, std::int64_t& scale) {
    while (*p == '0' || *p == '.') {
        ++p;
    }
    integer = 0;
    for (int needed = kIntegerDigits; needed > 0;) {
        if (std::uint64_t bytes; needed >= 8 && detail::isEightDigits(bytes = detail::loadEight(p))) {
            integer = integer * 100'000'000 + detail::eightDigitsValue(bytes);
            p += 8;
            needed -= 8;
            continue;
        }
        if (*p != '.') {
            integer = integer * 10 + static_cast<std::uint64_t>(*p - '0');
            --needed;
        }
        ++p;
    }
    // Digits left in the integer part raise the scale, fraction digits taken lower it.
    if (p <= integerEnd) {
        scale = integerEnd - p;
    } else {
        scale = -(p - (integerEnd + 1));  // leading zeros after the point count too
    }
}

// The usual case, plain ASCII, in one pass with eight digits at a time.
// False when the general reader must decide: no ASCII mantissa, full-width
// characters that may continue the number, or more than 19 significant
// digits that leave the rounding open.
bool readAsciiNumber(const char* p, const char* end, double& value) {
    bool negative = false;
    if (p != end && isSign(*p)) {
        negative = *p == '-';
        ++p;
    }
    const char* const mantissa = p;
    std::uint64_t integer = 0;  // wraps for more than 19 digits; see below
    for (std::uint64_t bytes; end - p >= 8 && detail::isEightDigits(bytes = detail::loadEight(p)); p += 8) {
        integer = integer * 100'000'000 + detail::eightDigitsValue(bytes);
    }
    for (; p != end && isDigit(*p); ++p) {
        integer = integer * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    const char* const integerEnd = p;
    std::int64_t fractionDigits = 0;
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        for (std::uint64_t bytes; end - p >= 8 && detail::isEightDigits(bytes = detail::loadEight(p));
             p += 8) {
            integer = integer * 100'000'000 + detail::eightDigitsValue(bytes);
        }
        for (; p != end && isDigit(*p); ++p) {
            integer = integer * 10 + static_cast<std::uint64_t>(*p - '0');
        }
        fractionDigits = p - fraction;
    }
    std::int64_t digitCount = (integerEnd - mantissa) + fractionDigits;
    if (digitCount == 0) {
        return false;
    }

    std::int64_t exponent = 0;
    if (p != end && isExponentLetter(*p)) {
        const char* q = p + 1;
        bool negativeExponent = false;
        if (q != end && isSign(*q)) {
            negativeExponent = *q == '-';
            ++q;
        }
        if (q != end && isDigit(*q)) {
            exponent = readAsciiExponentDigits(q, end);
            exponent = negativeExponent ? -exponent : exponent;
            p = q;
        }
    }
    if (mayContinueInFullWidth(p, end)) {
        return false;
    }

    std::int64_t scale = exponent - fractionDigits;
    if (digitCount > kIntegerDigits) {
        // Leading zeros do not count.
        for (const char* z = mantissa; z != p && (*z == '0' || *z == '.'); ++z) {
            digitCount -= *z == '0' ? 1 : 0;
        }
    }
    double magnitude = 0.0;
    if (digitCount <= kIntegerDigits) {
        magnitude = detail::decimalToDouble(integer, scale);
    } else {
        std::int64_t taken = 0;
        readNineteenDigits(mantissa, integerEnd, integer, taken);
        if (!detail::truncatedDecimalToDouble(integer, taken + exponent, magnitude)) {
            return false;
        }
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

double detail::textToNumber(std::string_view text) {
    const char* const end = text.data() + text.size();
    const char* const start = skipBlanks(text.data(), end);
    double value = 0.0;  // no mantissa: +0 whatever the sign
    if (isFullWidthLead(start, end) || !readAsciiNumber(start, end, value)) {
        readAnyNumber(start, end, value);
    }
    return value;
}

}  // namespace lanzhou::numeric
