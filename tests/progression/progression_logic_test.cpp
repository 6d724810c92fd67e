#include "progression/progression_logic.h"

#include <gtest/gtest.h>

#include "numeric/arithmetic.h"
#include "tests/support/outcome_printer.h"

namespace lanzhou::progression {
namespace {

using numeric::Outcome;
using numeric::Text;

class ProgressionLogicTest : public testing::Test {
protected:
    static void SetUpTestSuite() { numeric::resetFloatingPointUnit(); }
};

struct PromptCase {
    Variant variant;
    Text a, b, c;
    const char* prompt;
};

// The boxes are checked left to right; only the first empty one is named.
const PromptCase promptCases[] = {
    {Variant::Sum, "", "", "", "请输入首项"},
    {Variant::Sum, std::nullopt, "1", "1", "请输入首项"},
    {Variant::Sum, "1", "", "", "请输入末项"},
    {Variant::Sum, "1", "2", "", "请输入项数"},
    {Variant::Sum, "1", "2", std::nullopt, "请输入项数"},
    {Variant::FirstTerm, "", "", "", "请输入末项"},
    {Variant::FirstTerm, "10", "", "", "请输入项数"},
    {Variant::FirstTerm, "10", "4", "", "请输入公差"},
    {Variant::FirstTerm, "", "4", "3", "请输入末项"},
    {Variant::LastTerm, "", "", "", "请输入首项"},
    {Variant::LastTerm, "1", "", "3", "请输入项数"},
    {Variant::LastTerm, "1", "4", "", "请输入公差"},
};

TEST_F(ProgressionLogicTest, FirstEmptyInputIsPromptedInCheckOrder) {
    for (const auto& row : promptCases) {
        SCOPED_TRACE(testing::Message() << "variant " << static_cast<int>(row.variant) << ", prompt " << row.prompt);
        EXPECT_EQ(compute(row.variant, row.a, row.b, row.c), Outcome::prompt(row.prompt));
    }
}

struct ResultCase {
    Variant variant;
    const char *a, *b, *c;
    const char* result;
};

const ResultCase resultCases[] = {
    {Variant::Sum, "1", "100", "100", "5050"},
    {Variant::Sum, "1", "2", "3", "4"},    // 4.5 truncated
    {Variant::Sum, "-2", "1", "3", "-1"},  // -1.5 truncated toward zero
    {Variant::FirstTerm, "10", "4", "3", "1"},
    {Variant::FirstTerm, "1", "2", "2", "-1"},
    {Variant::LastTerm, "1", "4", "3", "10"},
    {Variant::LastTerm, "5", "1", "7", "5"},
    // 10000000000 keeps its low 32 bits.
    {Variant::Sum, "100000", "100000", "100000", "1410065408"},
    {Variant::LastTerm, "1e10", "1", "0", "1410065408"},
    {Variant::LastTerm, "3000000000", "1", "0", "-1294967296"},
    {Variant::LastTerm, "-2147483648", "1", "0", "-2147483648"},
    {Variant::LastTerm, "5", "0", "2", "3"},  // a count of 0 is not refused: 5 - 2
    {Variant::Sum, "1", "2", "2.5", "3"},     // 3.75
    // Texts that are no numbers convert without a word.
    {Variant::Sum, " ", "1", "2", "1"},  // blanks are not empty; they give 0
    {Variant::Sum, "-", "4", "2", "4"},
    {Variant::LastTerm, "5-3", "1", "7", "5"},
    {Variant::Sum, "１２", "－２", "２", "10"},
    {Variant::FirstTerm, "abc", "3", "1e3", "-2000"},
    // Infinite and undefined results truncate to 0.
    {Variant::Sum, "1e400", "1", "1", "0"},
    {Variant::Sum, "1e400", "-1e400", "1", "0"},
    {Variant::LastTerm, "-0", "1", "0", "0"},
};

TEST_F(ProgressionLogicTest, ComputesTruncatedWholeNumber) {
    for (const auto& row : resultCases) {
        SCOPED_TRACE(testing::Message() << row.a << ", " << row.b << ", " << row.c);
        EXPECT_EQ(compute(row.variant, row.a, row.b, row.c), Outcome::result(row.result));
    }
}

// Every operation rounds to a 64-bit significand and then to a double; these
// inputs give another whole number when each operation rounds once, straight
// to a double.
const ResultCase arithmeticRuleCases[] = {
    // 0.4 × 1534.9999999999998 lies just below the midpoint between 614 and the
    // double under it: rounded to 64 bits it becomes that midpoint, which ties
    // to 614 ("307"); rounded once it is 613.99999999999989 ("306").
    {Variant::Sum, "0.3", "0.1", "1534.9999999999998", "307"},
    // (1.1 + 0.2) × 767.6923076923076: the same double rounding to 998 ("498" once).
    {Variant::Sum, "1.1", "0.2", "767.6923076923076", "499"},
    // 1e18 + 64.01 is just above the midpoint 1e18 + 64 between two doubles
    // 128 apart; to 64 bits it is that midpoint, which ties to the even 1e18.
    // Rounded once it is 1e18 + 128, whose low 32 bits read -1486618496.
    {Variant::Sum, "1e18", "64.01", "2", "-1486618624"},
    {Variant::LastTerm, "1e18", "2", "64.01", "-1486618624"},
    {Variant::FirstTerm, "1e18", "2", "-64.01", "-1486618624"},
    // 1 - (2^-54 + 2^-106) rounds to the 64-bit value 1 - 2^-54, the midpoint
    // below 1, which ties to 1; rounded once it is 1 - 2^-53, truncated to 0.
    {Variant::LastTerm, "1", "2", "-5.551115123125784e-17", "1"},
    {Variant::FirstTerm, "1", "2", "5.551115123125784e-17", "1"},
};

TEST_F(ProgressionLogicTest, RoundsEveryOperationTwice) {
    for (const auto& row : arithmeticRuleCases) {
        SCOPED_TRACE(testing::Message() << row.a << ", " << row.b << ", " << row.c);
        EXPECT_EQ(compute(row.variant, row.a, row.b, row.c), Outcome::result(row.result));
    }
}

}  // namespace
}  // namespace lanzhou::progression
