#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>
#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

#include "numeric/arithmetic.h"

namespace lanzhou::numeric {
namespace {

#if defined(__x86_64__) || defined(__i386__)
std::uint16_t x87ControlWord() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void setX87ControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }
#endif

// Each test starts from the reset unit and leaves the unit as it found it.
class ArithmeticTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::fegetenv(&saved_);
        resetFloatingPointUnit();
    }
    void TearDown() override { std::fesetenv(&saved_); }

private:
    std::fenv_t saved_;
};

#if defined(__x86_64__) || defined(__i386__)
TEST_F(ArithmeticTest, ResetRestoresExtendedPrecisionToNearestAllMasked) {
    setX87ControlWord(0x0A7F);  // 53-bit precision, rounding up
    _mm_setcsr(0x5F80);         // SSE rounding up
    resetFloatingPointUnit();
    EXPECT_EQ(x87ControlWord(), 0x037F);
    EXPECT_EQ(_mm_getcsr() & 0xFFC0u, 0x1F80u);  // the low bits are sticky flags
}
#endif

// 1 + 2^-53 + 2^-78 is just above the midpoint between 1 and its successor:
// rounded once it goes up, rounded first to 64 bits it lands on the
// midpoint and then goes to even.
TEST_F(ArithmeticTest, StoredSumIsRoundedTwice) {
    const volatile double one = 1;
    const volatile double small = 0x1p-53 + 0x1p-78;
    EXPECT_EQ(stored(Extended(one) + small), 1.0);
    EXPECT_EQ(one + small, 1.0 + 0x1p-52);
}

TEST_F(ArithmeticTest, StoredProductIsRoundedTwice) {
    const volatile double a = 0x1.bea4fe68f390bp+0;
    const volatile double b = 0x1.10bbc8ba84e8bp+0;
    EXPECT_EQ(stored(Extended(a) * b), 0x1.dbd6ef0babf98p+0);
    EXPECT_EQ(a * b, 0x1.dbd6ef0babf99p+0);
}

TEST_F(ArithmeticTest, OneStepKeepsTheExtendedValue) {
    const volatile double big = 1e308;
    const volatile double ten = 10;
    EXPECT_EQ(stored(Extended(big) * ten / ten), 1e308);
    EXPECT_EQ(stored(Extended(stored(Extended(big) * ten)) / ten), std::numeric_limits<double>::infinity());

    const volatile double one = 1;
    const volatile double tiny = 0x1p-60;
    EXPECT_EQ(stored(Extended(one) + tiny - one), 0x1p-60);
    EXPECT_EQ(stored(Extended(stored(Extended(one) + tiny)) - one), 0.0);
}

TEST_F(ArithmeticTest, InvalidOperationsPropagateWithoutTrapping) {
    const volatile double zero = 0;
    const volatile double infinity = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(stored(Extended(zero) * infinity + 1.0)));
    EXPECT_EQ(stored(Extended(1.0) / zero), infinity);
}

}  // namespace
}  // namespace lanzhou::numeric
