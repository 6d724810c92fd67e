#pragma once
// Property checks for the fuzz targets. They stay active in release builds
// (unlike assert) and abort, so that libFuzzer keeps the input and the replay
// runner fails.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace lanzhou::fuzz {

// The bytes of a text, printable ones as they are and the others as \xNN.
inline std::string quoted(std::optional<std::string_view> text) {
    if (!text) return "(missing)";
    std::string out = "\"";
    for (const char byte : *text) {
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out + "\"";
}

inline std::uint64_t bitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

inline std::string describe(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g (0x%016llX)", x, static_cast<unsigned long long>(bitsOf(x)));
    return buf;
}

[[noreturn]] inline void fail(const char* file, int line, const char* condition, const std::string& detail) {
    std::fprintf(stderr, "%s:%d: property violated: %s\n  %s\n", file, line, condition, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace lanzhou::fuzz

// FUZZ_CHECK(condition, detail): detail is a std::string built only on failure.
#define FUZZ_CHECK(condition, detail)                                        \
    do {                                                                     \
        if (!(condition)) ::lanzhou::fuzz::fail(__FILE__, __LINE__, #condition, (detail)); \
    } while (false)
