// The portable extended arithmetic against the x87 unit, bit for bit.
//
// Input layout: byte 0 picks the operations (bits 0-1 the first, 2-3 the
// second: + − × ÷) and bits 4-7 a calculator formula (value % 12); then three
// doubles a, b, c of 8 bytes each, little-endian (missing bytes are zero).
//
// Checked, each on both forms: a op1 b stored; a op1 b op2 c as one step;
// the formula on a, b, c. Signalling NaNs are quietened first: which NaN the
// x87 unit returns for two NaNs, one signalling, depends on whether the
// compiler loaded the operand first, and no calculator value ever signals.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "numeric/portable_extended.h"
#include "numeric/x87_extended.h"
#include "tests/numeric/calculator_formulas.h"

namespace {

namespace numeric = lanzhou::numeric;
using lanzhou::fuzz::bitsOf;
using lanzhou::fuzz::describe;

double operandAt(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8 && offset + i < size; ++i) bits |= std::uint64_t{data[offset + i]} << (8 * i);
    const double x = std::bit_cast<double>(bits);
    return std::isnan(x) ? std::bit_cast<double>(bits | std::uint64_t{1} << 51) : x;
}

template <class E>
E apply(int op, const E& a, double b) {
    switch (op & 3) {
    case 0: return a + b;
    case 1: return a - b;
    case 2: return a * b;
    default: return a / b;
    }
}

void checkSame(double x87, double portable, const char* what, double a, double b, double c) {
    FUZZ_CHECK(bitsOf(x87) == bitsOf(portable), std::string(what) + " on " + describe(a) + ", " + describe(b) + ", " +
                                                    describe(c) + ": x87 " + describe(x87) + ", portable " +
                                                    describe(portable));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using numeric::PortableExtended;
    using numeric::X87Extended;
    const int selector = size > 0 ? data[0] : 0;
    const double a = operandAt(data, size, 1);
    const double b = operandAt(data, size, 9);
    const double c = operandAt(data, size, 17);
    const int first = selector & 3;
    const int second = (selector >> 2) & 3;

    checkSame(stored(apply(first, X87Extended(a), b)), stored(apply(first, PortableExtended(a), b)), "one operation",
              a, b, c);
    checkSame(stored(apply(second, apply(first, X87Extended(a), b), c)),
              stored(apply(second, apply(first, PortableExtended(a), b), c)), "one step of two", a, b, c);

    const auto formula = static_cast<numeric::testing::Formula>((selector >> 4) % numeric::testing::formulaCount);
    checkSame(numeric::testing::evaluateFormula<X87Extended>(formula, a, b, c),
              numeric::testing::evaluateFormula<PortableExtended>(formula, a, b, c), "formula", a, b, c);
    return 0;
}
