// The generated table of powers of five, checked by a second computation in
// exact integers: every entry is 5^q scaled to 128 bits with the top bit set,
// exact where 128 bits hold it, truncated for large q, and for negative q
// 2^k / 5^-q in 128 bits (rounded up while 5^-q fits in 64 bits, where the
// reader relies on it to see exact halfway cases, truncated below).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "numeric/power_of_five_table.h"

namespace lanzhou::numeric::detail {
namespace {

// A nonnegative integer of any size, 32-bit limbs, least significant first.
class Natural {
public:
    explicit Natural(std::uint64_t value = 0) {
        for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
    }
    static Natural of(const PowerOfFive& entry) { return (Natural(entry.high) << 64) + Natural(entry.low); }
    static Natural powerOfTwo(int exponent) { return Natural(1) << exponent; }
    static Natural powerOfFive(int exponent) {
        Natural power(1);
        for (int i = 0; i < exponent; ++i) power = power * Natural(5);
        return power;
    }

    int bitLength() const {
        if (limbs_.empty()) return 0;
        int bits = 32 * int(limbs_.size() - 1);
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
        return bits;
    }

    friend Natural operator+(const Natural& a, const Natural& b) {
        Natural sum;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(a.limbs_.size(), b.limbs_.size()) || carry; ++i) {
            carry += std::uint64_t{a.limb(i)} + b.limb(i);
            sum.limbs_.push_back(static_cast<std::uint32_t>(carry));
            carry >>= 32;
        }
        sum.trim();
        return sum;
    }
    // a - b for a >= b.
    friend Natural operator-(const Natural& a, const Natural& b) {
        Natural difference;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::int64_t limb = std::int64_t{a.limb(i)} - b.limb(i) - borrow;
            borrow = limb < 0 ? 1 : 0;
            difference.limbs_.push_back(static_cast<std::uint32_t>(limb + (borrow << 32)));
        }
        difference.trim();
        return difference;
    }
    friend Natural operator*(const Natural& a, const Natural& b) {
        Natural product;
        product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.limbs_.size() || carry; ++j) {
                carry += product.limbs_[i + j] + std::uint64_t{a.limbs_[i]} * b.limb(j);
                product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
        }
        product.trim();
        return product;
    }
    friend Natural operator<<(const Natural& a, int bits) {
        Natural shifted;
        shifted.limbs_.assign(std::size_t(bits / 32), 0);
        std::uint32_t carry = 0;
        const int within = bits % 32;
        for (std::uint32_t limb : a.limbs_) {
            shifted.limbs_.push_back(within ? (limb << within) | carry : limb);
            carry = within ? limb >> (32 - within) : 0;
        }
        shifted.limbs_.push_back(carry);
        shifted.trim();
        return shifted;
    }
    friend auto operator<=>(const Natural& a, const Natural& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
        }
        return std::strong_ordering::equal;
    }
    friend bool operator==(const Natural& a, const Natural& b) { return a.limbs_ == b.limbs_; }

private:
    std::uint32_t limb(std::size_t i) const { return i < limbs_.size() ? limbs_[i] : 0; }
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

const PowerOfFive& entry(int q) { return kPowersOfFive[q - kSmallestPowerOfFive]; }

TEST(PowerOfFiveTableTest, CoversTheExponentsTheReaderAsksFor) {
    EXPECT_EQ(std::size(kPowersOfFive), std::size_t(kLargestPowerOfFive - kSmallestPowerOfFive + 1));
    // 10^-342 is below the smallest subnormal and 10^308 near the largest double.
    EXPECT_EQ(kSmallestPowerOfFive, -342);
    EXPECT_EQ(kLargestPowerOfFive, 308);
}

TEST(PowerOfFiveTableTest, EveryEntryHasItsTopBitSet) {
    for (int q = kSmallestPowerOfFive; q <= kLargestPowerOfFive; ++q) {
        EXPECT_EQ(entry(q).high >> 63, 1u) << "5^" << q;
    }
}

TEST(PowerOfFiveTableTest, NonnegativePowersAreTheirTop128Bits) {
    for (int q = 0; q <= kLargestPowerOfFive; ++q) {
        SCOPED_TRACE("5^" + std::to_string(q));
        const Natural power = Natural::powerOfFive(q);
        const Natural value = Natural::of(entry(q));
        const int dropped = power.bitLength() - 128;
        if (dropped <= 0) {
            EXPECT_TRUE(value == (power << -dropped));
        } else {
            EXPECT_TRUE((value << dropped) <= power);
            EXPECT_TRUE(power < ((value + Natural(1)) << dropped));
        }
    }
}

// entry x 5^-q lies within 5^-q of a power of two 2^k: the entry is the
// quotient 2^k / 5^-q to the last of its 128 bits. While 5^-q fits in 64
// bits the quotient is rounded up, so the product lies just above 2^k;
// beyond, it is truncated, and the product lies just below.
TEST(PowerOfFiveTableTest, NegativePowersAreReciprocalsToTheLastBit) {
    for (int q = -1; q >= kSmallestPowerOfFive; --q) {
        SCOPED_TRACE("5^" + std::to_string(q));
        const Natural divisor = Natural::powerOfFive(-q);
        const Natural product = Natural::of(entry(q)) * divisor;
        const int bits = product.bitLength();
        const Natural below = Natural::powerOfTwo(bits - 1);
        const Natural above = Natural::powerOfTwo(bits);
        if (q >= -27) {
            EXPECT_TRUE(below < product);
            EXPECT_TRUE(product - below < divisor);
        } else {
            EXPECT_TRUE(above - product < divisor);
        }
    }
}

}  // namespace
}  // namespace lanzhou::numeric::detail
