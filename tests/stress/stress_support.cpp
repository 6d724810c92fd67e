/*
 * Reads the test multiplier and the kernel's page counts afresh on each call.
 */
#include "tests/stress/stress_support.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace lanzhou::stress {

int stressScale() {
    const char* value = std::getenv("LANZHOU_STRESS_SCALE");
    const int scale = value ? std::atoi(value) : 1;
    // Text such as "abc" parses as 0 and so gives 1.
    return scale > 0 ? scale : 1;
}

std::int64_t residentKiB() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0;
    std::int64_t residentPages = 0;
    statm >> sizePages >> residentPages;
    // 300 pages of 4096 bytes give 1200 KiB; an unreadable file gives 0.
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace lanzhou::stress
