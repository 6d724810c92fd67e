#pragma once
// Sizes and measurements shared by the stress and soak tests.

#include <chrono>
#include <cstdint>

namespace lanzhou::stress {

// Multiplies the CI sizes of the soak tests: LANZHOU_STRESS_SCALE=50 for a
// long run by hand. At least 1.
int stressScale();

// The process's resident set in KiB (/proc/self/statm).
std::int64_t residentKiB();

// AddressSanitizer keeps freed memory in quarantine (256 MiB by default), so
// resident memory says nothing about leaks in that build; LeakSanitizer
// checks those at exit instead.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool addressSanitizer = true;
#else
inline constexpr bool addressSanitizer = false;
#endif
#else
inline constexpr bool addressSanitizer = false;
#endif

// Milliseconds since `start`.
inline double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace lanzhou::stress
