#pragma once
// Eight ASCII digits at a time, the common case of long mantissas.

#include <cstdint>
#include <cstring>

namespace lanzhou::numeric::detail {

inline std::uint64_t loadEight(const char* p) {
    std::uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);  // little-endian: p[0] is the low byte
    return bytes;
}

// Whether all eight bytes are '0'..'9': each high nibble is 3, and adding 6
// carries into the high nibble for none of them.
inline bool isEightDigits(std::uint64_t bytes) {
    constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
    return ((bytes & kHighNibbles) | (((bytes + 0x0606060606060606) & kHighNibbles) >> 4)) ==
           0x3333333333333333;
}

// The value of eight digits, the first most significant: pairs, then groups
// of four, then all eight, each step one multiplication.
inline std::uint32_t eightDigitsValue(std::uint64_t bytes) {
    bytes -= 0x3030303030303030;
    bytes = bytes * 10 + (bytes >> 8);  // each even byte: two digits
    constexpr std::uint64_t kPairs = 0x000000FF000000FF;
    constexpr std::uint64_t kHighPairs = 100 + (std::uint64_t{1000000} << 32);
    constexpr std::uint64_t kLowPairs = 1 + (std::uint64_t{10000} << 32);
    return static_cast<std::uint32_t>(
        ((bytes & kPairs) * kHighPairs + ((bytes >> 16) & kPairs) * kLowPairs) >> 32);
}

}  // namespace lanzhou::numeric::detail
