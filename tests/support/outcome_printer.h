#pragma once
// Lets GoogleTest print a calculator's Outcome as its kind and text, so a
// failed comparison reads "Prompt "请输入首项"" instead of raw bytes.

#include <ostream>

#include "numeric/outcome.h"

namespace lanzhou::numeric {
inline void PrintTo(const Outcome& outcome, std::ostream* os) {
    static constexpr const char* kinds[] = {"Nothing", "Prompt", "Result"};
    *os << kinds[static_cast<int>(outcome.kind)] << " \"" << outcome.text << '"';
}
}  // namespace lanzhou::numeric
