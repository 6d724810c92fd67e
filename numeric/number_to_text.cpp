#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "numeric/numeric_text.h"

namespace lanzhou::numeric {
namespace {

constexpr int kIntermediateDigits = 17;
constexpr int kShownDigits = 13;

// d1 d2 ... dN x 10^exponent with d1 != 0, read as d1.d2...dN.
struct Digits {
    char digit[kIntermediateDigits];
    int exponent;
};

// Reads the digits and exponent of std::to_chars's scientific form
// ("1.25e+02", "5e-324"), padding with zeros to 17 digits.
Digits readScientific(const char* text, const char* end) {
    Digits result{};
    int count = 0;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.' && count < kIntermediateDigits) {
            result.digit[count++] = *p;
        }
    }
    while (count < kIntermediateDigits) {
        result.digit[count++] = '0';
    }
    ++p;  // 'e'
    const bool negative = *p == '-';
    ++p;  // the sign is always written
    int exponent = 0;
    std::from_chars(p, end, exponent);
    result.exponent = negative ? -exponent : exponent;
    return result;
}

// Digits 14 to 17 as a number: how close the value is to a rounding boundary
// of the 13 shown digits (5000 is exactly on it).
int tail(const Digits& d) {
    int t = 0;
    for (int i = kShownDigits; i < kIntermediateDigits; ++i) {
        t = t * 10 + (d.digit[i] - '0');
    }
    return t;
}

// Seventeen digits of a positive finite double that round to the same 13
// digits as its exact value rounded to 17 significant digits. (The tie rule
// at digit 17 never changes the 13 digits: the rules differ only on a tie
// with digit 17 even, and then no carry reaches digit 14.)
Digits seventeenDigits(double x) {
    char text[32];
    // For a normal double the shortest round-trip digits lie within half an
    // ulp (at most 11.1 units of digit 17) of the value and the exact 17
    // digits within half a unit, so both round to the same 13 digits unless
    // digits 14 to 17 are within 12 of 5000; 16 leaves a margin. Subnormals
    // have a coarser ulp and always take the exact way.
    if (x >= 0x1p-1022) {
        const auto shortest = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific);
        const Digits d = readScientific(text, shortest.ptr);
        if (std::abs(tail(d) - 5000) > 16) {
            return d;
        }
    }
    const auto exact =
        std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, kIntermediateDigits - 1);
    return readScientific(text, exact.ptr);
}

// Rounds to 13 digits, ties away from zero.
void roundToShown(Digits& d) {
    if (d.digit[kShownDigits] < '5') {
        return;
    }
    for (int i = kShownDigits - 1; i >= 0; --i) {
        if (d.digit[i] != '9') {
            ++d.digit[i];
            return;
        }
        d.digit[i] = '0';
    }
    d.digit[0] = '1';  // 9.999... became 10.000...
    ++d.exponent;
}

std::string specialText(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const bool negative = (bits >> 63) != 0;
    const std::string sign = negative ? "-" : "";
    if (std::isinf(x)) {
        return sign + "1.#INF";
    }
    constexpr std::uint64_t quietBit = std::uint64_t{1} << 51;
    constexpr std::uint64_t fraction = (std::uint64_t{1} << 52) - 1;
    if ((bits & quietBit) == 0) {
        return sign + "1.#SNAN";
    }
    if (negative && (bits & fraction) == quietBit) {
        return "-1.#IND";  // what invalid operations produce
    }
    return sign + "1.#QNAN";
}

}  // namespace

std::string NumberToText(double x) {
    if (!std::isfinite(x)) {
        return specialText(x);
    }
    if (x == 0) {
        return "0";
    }
    Digits d = seventeenDigits(std::fabs(x));
    roundToShown(d);

    int shown = kShownDigits;  // without the trailing zeros
    while (shown > 1 && d.digit[shown - 1] == '0') {
        --shown;
    }
    const int exponent = d.exponent;

    std::string text;
    text.reserve(24);
    if (std::signbit(x)) {
        text += '-';
    }
    if (exponent < -4 || exponent >= kShownDigits) {
        text += d.digit[0];
        if (shown > 1) {
            text += '.';
            text.append(d.digit + 1, static_cast<std::size_t>(shown - 1));
        }
        text += exponent < 0 ? "e-" : "e+";
        const int magnitude = std::abs(exponent);
        text += static_cast<char>('0' + magnitude / 100);
        text += static_cast<char>('0' + magnitude / 10 % 10);
        text += static_cast<char>('0' + magnitude % 10);
    } else if (exponent >= 0) {
        const int whole = exponent + 1;
        text.append(d.digit, static_cast<std::size_t>(whole));
        if (shown > whole) {
            text += '.';
            text.append(d.digit + whole, static_cast<std::size_t>(shown - whole));
        }
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(d.digit, static_cast<std::size_t>(shown));
    }
    return text;
}

}  // namespace lanzhou::numeric
