#include "fuzz/reference_numeric.h"

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace lanzhou::fuzz {

namespace {

// The UTF-8 forms that the rule reads as ASCII; every other character ends a
// number, so replacing only these behaves like replacing the whole full-width row.
struct FullWidth {
    const char* utf8;
    char ascii;
};
constexpr FullWidth fullWidthForms[] = {
    {"\xEF\xBC\x90", '0'}, {"\xEF\xBC\x91", '1'}, {"\xEF\xBC\x92", '2'}, {"\xEF\xBC\x93", '3'},
    {"\xEF\xBC\x94", '4'}, {"\xEF\xBC\x95", '5'}, {"\xEF\xBC\x96", '6'}, {"\xEF\xBC\x97", '7'},
    {"\xEF\xBC\x98", '8'}, {"\xEF\xBC\x99", '9'}, {"\xEF\xBC\x8E", '.'}, {"\xEF\xBC\x8B", '+'},
    {"\xEF\xBC\x8D", '-'}, {"\xEF\xBC\xA5", 'E'}, {"\xEF\xBD\x85", 'e'}, {"\xEF\xBC\xA4", 'D'},
    {"\xEF\xBD\x84", 'd'}, {"\xE3\x80\x80", ' '},
};

// Bytes that are not ASCII become 0x80, which no rule accepts.
std::string normalised(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const FullWidth& form : fullWidthForms) {
            if (text.substr(i, 3) == form.utf8) {
                out += form.ascii;
                i += 3;
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        const auto byte = static_cast<unsigned char>(text[i]);
        out += byte < 0x80 ? static_cast<char>(byte) : '\x80';
        ++i;
    }
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits of |x| rounded to `count` significant digits, ties away from zero,
// starting from `digits` (most significant first) and its decimal exponent.
void roundDigits(std::string& digits, int& exponent, std::size_t count) {
    if (digits.size() <= count) {
        digits.resize(count, '0');
        return;
    }
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (!up) return;
    for (std::size_t i = count; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++exponent;
}

std::string formatDigits(bool negative, std::string digits, int exponent) {
    std::string body;
    if (exponent < -4 || exponent >= 13) {
        body = digits.substr(0, 1) + "." + digits.substr(1);
    } else if (exponent >= 0) {
        body = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
               digits.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        body = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    while (body.back() == '0') body.pop_back();
    if (body.back() == '.') body.pop_back();
    if (exponent < -4 || exponent >= 13) {
        // |exponent| is at most 324 for a double.
        std::string digits3 = std::to_string(std::abs(exponent));
        body += std::string("e") + (exponent < 0 ? '-' : '+') + std::string(3 - std::min<std::size_t>(3, digits3.size()), '0') + digits3;
    }
    return negative ? "-" + body : body;
}


// The longest beginning of the text that forms a decimal number, in the form
// strtod reads (exponent letter "e"), or "" where no mantissa matched.
std::string matchedNumber(std::string_view text) {
    const std::string s = normalised(text);
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
    std::size_t digitCount = 0;
    while (i < s.size() && isDigit(s[i])) {
        number += s[i++];
        ++digitCount;
    }
    if (i < s.size() && s[i] == '.' && (digitCount > 0 || (i + 1 < s.size() && isDigit(s[i + 1])))) {
        number += s[i++];
        while (i < s.size() && isDigit(s[i])) {
            number += s[i++];
            ++digitCount;
        }
    }
    if (digitCount == 0) return "";
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) exponent += s[j++];
            number += exponent;
        }
    }
    return number;
}

// The same number with its significant digits cut after the 24th, or ""
// where it has no more than 24.
std::string cutAfter24Digits(const std::string& number) {
    std::size_t i = 0;
    std::string sign;
    if (number[0] == '+' || number[0] == '-') sign = number[i++];
    std::string digits;
    long long pointShift = 0;  // the exponent of the last digit kept
    bool seenPoint = false;
    for (; i < number.size() && number[i] != 'e'; ++i) {
        if (number[i] == '.') {
            seenPoint = true;
            continue;
        }
        if (seenPoint) --pointShift;
        if (digits.empty() && number[i] == '0') continue;
        digits += number[i];
    }
    if (digits.size() <= 24) return "";
    pointShift += static_cast<long long>(digits.size() - 24);
    digits.resize(24);
    // An exponent beyond any text's reach saturates: the value is 0 or
    // infinite whatever the digits.
    long long exponent = 0;
    if (i < number.size()) {
        const std::string e = number.substr(i + 1);
        const bool negative = e[0] == '-';
        for (char c : e) {
            if (isDigit(c)) exponent = std::min(exponent * 10 + (c - '0'), 100000000LL);
        }
        if (negative) exponent = -exponent;
    }
    return sign + digits + "e" + std::to_string(exponent + pointShift);
}

// Sets the rounding direction for a while (strtod and strtold follow it).
class RoundingDirection {
public:
    explicit RoundingDirection(int direction) : saved_(std::fegetround()) { std::fesetround(direction); }
    ~RoundingDirection() { std::fesetround(saved_); }
    RoundingDirection(const RoundingDirection&) = delete;
    RoundingDirection& operator=(const RoundingDirection&) = delete;

private:
    int saved_;
};

template <class T>
T converted(const std::string& magnitude, int direction) {
    const RoundingDirection rounding(direction);
    if constexpr (std::is_same_v<T, double>) {
        return std::strtod(magnitude.c_str(), nullptr);
    } else {
        return std::strtold(magnitude.c_str(), nullptr);
    }
}

bool libraryFollowsRounding() {
    static const bool follows = converted<double>("0.1", FE_DOWNWARD) != converted<double>("0.1", FE_UPWARD) &&
                                converted<long double>("0.1", FE_DOWNWARD) != converted<long double>("0.1", FE_UPWARD);
    return follows;
}

// Where the C library rounds only to nearest: the number correctly rounded to
// the wider long double (64 bits on x86, 113 on arm64) places it against the
// zone, whose ends (a midpoint, a quarter unit above it) need only 55 bits: a
// wide value strictly inside or outside tells the side of the exact one. A
// wide value equal to an end leaves it unknown; there, within 2^-64 of the
// end, and where long double is no wider than a double, both neighbours pass.
template <class Add>
void addAcceptedFromNearest(const std::string& magnitude, double nearest, Add add) {
#if LDBL_MANT_DIG >= 64
    const long double wide = std::strtold(magnitude.c_str(), nullptr);
    if (wide == nearest) return;  // far from every midpoint, or exact
    const double below = wide > nearest ? nearest : std::nextafter(nearest, 0.0);
    const double above = wide > nearest ? std::nextafter(nearest, HUGE_VAL) : nearest;
    const long double low = below;
    const long double high = std::isinf(above) ? std::ldexp(1.0L, 1024) : static_cast<long double>(above);
    const long double midpoint = low + (high - low) / 2;
    const long double zoneEnd = midpoint + (high - low) / 4;
    if (wide >= midpoint && wide <= zoneEnd) {
        add(below);
        add(above);
    }
#else
    (void)magnitude;
    add(std::nextafter(nearest, 0.0));
    add(std::nextafter(nearest, HUGE_VAL));
#endif
}

// The doubles the rule allows for one decimal number (sign included). Where
// strtod and strtold follow the rounding direction (glibc), the number's
// place against the zone is exact.
void addAccepted(const std::string& number, std::vector<double>& accepted) {
    const bool negative = number[0] == '-';
    const std::string magnitude = number[0] == '+' || number[0] == '-' ? number.substr(1) : number;
    auto add = [&](double x) {
        const double value = negative ? -x : x;
        for (double known : accepted) {
            if (std::memcmp(&known, &value, sizeof value) == 0) return;
        }
        accepted.push_back(value);
    };
    const double nearest = std::strtod(magnitude.c_str(), nullptr);
    add(nearest);
    if (!libraryFollowsRounding()) {
        addAcceptedFromNearest(magnitude, nearest, add);
        return;
    }
    const double below = converted<double>(magnitude, FE_DOWNWARD);
    const double above = converted<double>(magnitude, FE_UPWARD);
    if (below == above) return;  // exactly a double
    // The open zone: from the midpoint between the two neighbouring doubles
    // up to a quarter of their distance above it. Past the largest double
    // the upper neighbour is 2^1024, which rounds to infinity. The wide
    // format holds the midpoint and the zone's end exactly.
    const long double low = below;
    const long double high = std::isinf(above) ? std::ldexp(1.0L, 1024) : static_cast<long double>(above);
    const long double midpoint = low + (high - low) / 2;
    const long double zoneEnd = midpoint + (high - low) / 4;
    if (converted<long double>(magnitude, FE_DOWNWARD) >= midpoint &&
        converted<long double>(magnitude, FE_UPWARD) <= zoneEnd) {
        add(below);
        add(above);
    }
}

}  // namespace

double referenceTextToNumber(std::string_view text) {
    const std::string number = matchedNumber(text);
    return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

std::vector<double> acceptedTextToNumber(std::string_view text) {
    const std::string number = matchedNumber(text);
    if (number.empty()) return {0.0};
    std::vector<double> accepted;
    addAccepted(number, accepted);
    const std::string cut = cutAfter24Digits(number);
    if (!cut.empty()) addAccepted(cut, accepted);
    return accepted;
}

bool isAcceptedTextToNumber(std::string_view text, double value) {
    for (double accepted : acceptedTextToNumber(text)) {
        if (std::memcmp(&accepted, &value, sizeof value) == 0) return true;
    }
    return false;
}

std::int32_t referenceTruncate(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF || biased == 0) return 0;  // NaN, infinities; zeros and subnormals are below 1
    const int power = biased - 1023;
    if (power >= 63) return 0;
    const std::uint64_t significand = fraction | (std::uint64_t{1} << 52);
    const int shift = power - 52;
    std::uint64_t magnitude = 0;
    if (shift >= 0) {
        magnitude = significand << shift;
    } else if (shift > -64) {
        magnitude = significand >> -shift;
    }
    std::uint32_t low = static_cast<std::uint32_t>(magnitude);
    if (negative) low = 0u - low;
    return static_cast<std::int32_t>(low);
}

std::vector<std::string> referenceNumberTexts(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    if (std::isinf(x)) return {negative ? "-1.#INF" : "1.#INF"};
    if (std::isnan(x)) {
        const std::uint64_t quiet = std::uint64_t{1} << 51;
        const std::uint64_t payload = bits & (quiet - 1);
        const std::string sign = negative ? "-" : "";
        if ((bits & quiet) == 0) return {sign + "1.#SNAN"};
        if (negative && payload == 0) return {"-1.#IND"};
        return {sign + "1.#QNAN"};
    }
    if (x == 0) return {"0"};

    // glibc rounds correctly to any number of digits. Forty decide the
    // 17-digit rounding unless they lie next to its midpoint; then the exact
    // value is printed (a double has at most 767 significant digits).
    auto decimal = [](double value, int precision, std::string& digits, int& exponent) {
        char buf[1024];
        std::snprintf(buf, sizeof buf, "%.*e", precision, value);
        digits.clear();
        const char* p = buf;
        for (; *p != 'e'; ++p) {
            if (isDigit(*p)) digits += *p;
        }
        exponent = std::atoi(p + 1);
    };
    std::string digits;
    int exponent = 0;
    decimal(std::fabs(x), 39, digits, exponent);
    const std::string tail = digits.substr(18);
    if ((digits[17] == '5' && tail.find_first_not_of('0') == std::string::npos) ||
        (digits[17] == '4' && tail.find_first_not_of('9') == std::string::npos)) {
        decimal(std::fabs(x), 780, digits, exponent);
    }

    std::string d17 = digits;
    int x17 = exponent;
    roundDigits(d17, x17, 17);

    std::vector<std::string> texts;
    std::string d13 = d17;
    int x13 = x17;
    roundDigits(d13, x13, 13);
    texts.push_back(formatDigits(negative, d13, x13));

    // An intermediate one unit lower or higher in its 17th digit moves the
    // 13-digit rounding only when the four dropped digits are 5000 or 4999.
    const std::string dropped = d17.substr(13);
    if (dropped == "5000" || dropped == "4999") {
        std::string other = d17.substr(0, 13) + (dropped == "5000" ? "4999" : "5000");
        int xOther = x17;
        roundDigits(other, xOther, 13);
        texts.push_back(formatDigits(negative, other, xOther));
    }
    return texts;
}

}  // namespace lanzhou::fuzz
