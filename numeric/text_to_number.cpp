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

// Plain ASCII with the reading interface of WideFormReader ('\0' at the end),
// and eight digits at a time where the text has them.
class AsciiReader {
public:
    AsciiReader(const char* begin, const char* end) : at_(begin), end_(end) {}
    char peek() const { return at_ != end_ ? *at_ : '\0'; }
    void advance() { ++at_; }
    const char* position() const { return at_; }
    const char* end() const { return end_; }

    bool takeEightDigits(std::uint32_t& value) {
        std::uint64_t bytes;
        if (end_ - at_ < 8 || !detail::isEightDigits(bytes = detail::loadEight(at_))) {
            return false;
        }
        value = detail::eightDigitsValue(bytes);
        at_ += 8;
        return true;
    }

private:
    const char* at_;
    const char* end_;
};

// A mantissa's digits as one 64-bit integer, exact while there are at most
// 19 of them (it wraps beyond), with the counts on each side of the point.
struct DigitRun {
    std::uint64_t integer = 0;
    std::int64_t integerDigits = 0;
    std::int64_t fractionDigits = 0;

    void addIntegerDigit(char c) {
        integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
        ++integerDigits;
    }
    void addFractionDigit(char c) {
        integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
        ++fractionDigits;
    }
    void addEightDigits(std::uint32_t value, bool fraction) {
        integer = integer * 100'000'000 + value;
        (fraction ? fractionDigits : integerDigits) += 8;
    }
    std::int64_t count() const { return integerDigits + fractionDigits; }
};

// Reads a run of digits on one side of the point into `digits`.
template <bool Fraction, typename Reader, typename Digits>
void scanDigits(Reader& in, Digits& digits) {
    if constexpr (requires(std::uint32_t& v) {
                      in.takeEightDigits(v);
                      digits.addEightDigits(v, Fraction);
                  }) {
        for (std::uint32_t value; in.takeEightDigits(value);) {
            digits.addEightDigits(value, Fraction);
        }
    }
    for (char c; isDigit(c = in.peek()); in.advance()) {
        if constexpr (Fraction) {
            digits.addFractionDigit(c);
        } else {
            digits.addIntegerDigit(c);
        }
    }
}

// Reads a mantissa, the integer digits and then those after a point, into
// `digits` (a DigitRun, or DecimalDigits for any length). The reader stops
// after the last digit.
template <typename Reader, typename Digits>
void scanMantissa(Reader& in, Digits& digits) {
    scanDigits<false>(in, digits);
    if (in.peek() == '.') {
        in.advance();
        scanDigits<true>(in, digits);
    }
}

// Reads an optional sign; whether it was a minus.
template <typename Reader>
bool readSign(Reader& in) {
    const char c = in.peek();
    if (!isSign(c)) {
        return false;
    }
    in.advance();
    return c == '-';
}

// Reads the exponent at a letter: an optional sign and at least one digit,
// saturated far beyond any exponent that matters. False, with the reader
// left at the letter, when no digit follows: the number then ends there.
template <typename Reader>
bool readExponent(Reader& in, std::int64_t& exponent) {
    Reader at = in;
    at.advance();
    const bool negative = readSign(at);
    if (!isDigit(at.peek())) {
        return false;
    }
    std::int64_t value = 0;
    for (char c; isDigit(c = at.peek()); at.advance()) {
        if (value < DecimalDigits::kExponentLimit) {
            value = value * 10 + (c - '0');
        }
    }
    exponent = negative ? -value : value;
    in = at;
    return true;
}

// Reads a mantissa again from its start into storage for any length, for the
// cases that 19 digits leave open.
double readLongNumber(const char* mantissa, const char* end) {
    WideFormReader in(mantissa, end);
    DecimalDigits digits;
    scanMantissa(in, digits);
    std::int64_t exponent = 0;
    if (isExponentLetter(in.peek())) {
        readExponent(in, exponent);
    }
    digits.setExponent(exponent);
    return digits.value();
}

// The general reader: sign, mantissa and exponent in any mix of ASCII and
// full-width forms, of any length. False when no mantissa starts the text.
// (Results come back through a reference: a returned std::optional<double>
// makes a round trip through memory that costs more than the reading.)
bool readAnyNumber(const char* p, const char* end, double& value) {
    WideFormReader in(p, end);
    const bool negative = readSign(in);
    const char* const start = in.position();
    DigitRun run;
    scanMantissa(in, run);
    if (run.count() == 0) {
        return false;
    }
    double magnitude = 0.0;
    if (run.count() <= kIntegerDigits) {
        std::int64_t exponent = 0;
        if (isExponentLetter(in.peek())) {
            readExponent(in, exponent);
        }
        magnitude = detail::decimalToDouble(run.integer, exponent - run.fractionDigits);
    } else {
        magnitude = readLongNumber(start, end);  // leading zeros count here
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

// The first 19 significant digits of a longer ASCII mantissa, and the power
// of ten that goes with them. The digits are there: no bounds to check.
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
    AsciiReader in(p, end);
    const bool negative = readSign(in);
    const char* const mantissa = in.position();
    DigitRun run;
    scanMantissa(in, run);
    std::int64_t digitCount = run.count();
    if (digitCount == 0) {
        return false;
    }
    std::int64_t exponent = 0;
    if (isExponentLetter(in.peek())) {
        readExponent(in, exponent);
    }
    if (mayContinueInFullWidth(in.position(), end)) {
        return false;
    }

    if (digitCount > kIntegerDigits) {
        // Leading zeros do not count.
        for (const char* z = mantissa; z != in.position() && (*z == '0' || *z == '.'); ++z) {
            digitCount -= *z == '0' ? 1 : 0;
        }
    }
    double magnitude = 0.0;
    if (digitCount <= kIntegerDigits) {
        magnitude = detail::decimalToDouble(run.integer, exponent - run.fractionDigits);
    } else {
        std::uint64_t integer = 0;
        std::int64_t taken = 0;
        readNineteenDigits(mantissa, mantissa + run.integerDigits, integer, taken);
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
