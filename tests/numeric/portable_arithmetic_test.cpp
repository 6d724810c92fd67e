// The portable extended arithmetic against the x87 unit, bit for bit: the
// calculators' formulas on every row of their tables, the double-rounding
// rows, and random operands over the whole double range through each
// operation, each one-step chain and each formula.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "figures/plane_logic.h"
#include "figures/solid_logic.h"
#include "numeric/arithmetic.h"
#include "numeric/numeric_text.h"
#include "numeric/portable_extended.h"
#include "numeric/x87_extended.h"
#include "progression/progression_logic.h"
#include "tests/numeric/calculator_formulas.h"
#include "tests/numeric/operand_generator.h"

namespace lanzhou::numeric::testing {
namespace {

// Prints the value both as a hexadecimal float and as raw bits, because "%a" alone need not show a
// NaN's payload, which the comparisons here do check. The longest finite text, such as
// "-0x1.fffffffffffffp-1022" with its bit pattern after it, takes 45 characters, so the buffer has
// room for it and the final null.
std::string hex(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a (0x%016llX)", x, static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
    return buf;
}

// Collects differences and shows the first few.
class Differences {
public:
    // what() names the case; it is called only for a difference.
    template <class What>
    void compare(double x87, double portable, What what) {
        // Counted before the early return, so compared() includes the results that agree.
        ++compared_;
        // Bits are compared, not values: == would take 0.0 and -0.0 for equal and would call two
        // NaNs with the same payload different.
        if (std::bit_cast<std::uint64_t>(x87) == std::bit_cast<std::uint64_t>(portable)) return;
        // The increment sits in the condition so that count_ goes on past ten while the text stops
        // there. Since what() runs at once, inside this call, callers may capture loop variables
        // by reference.
        if (count_++ < 10) shown_ << "\n  " << what() << ": x87 " << hex(x87) << ", portable " << hex(portable);
    }
    std::uint64_t count() const { return count_; }
    std::uint64_t compared() const { return compared_; }
    std::string shown() const { return shown_.str(); }

private:
    std::uint64_t count_ = 0;
    std::uint64_t compared_ = 0;
    // A string stream cannot be copied, so neither can this class; the helpers take it by
    // reference and add to one shared tally.
    std::ostringstream shown_;
};

std::string operands(double a, double b) { return hex(a) + ", " + hex(b); }
std::string operands(double a, double b, double c) { return operands(a, b) + ", " + hex(c); }

class PortableArithmeticTest : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the first test of the suite, not before each one. A test
    // that altered the unit's state would leave it altered for those that follow.
    static void SetUpTestSuite() { resetFloatingPointUnit(); }
};

// Takes both types through one operation and one store, the shortest path through both roundings.
// Subtraction and division are done only as a - b and a / b, so a caller that wants the other
// order must call again with the operands swapped.
void compareOperations(Differences& differences, double a, double b) {
    using X = X87Extended;
    using P = PortableExtended;
    differences.compare(stored(X(a) + b), stored(P(a) + b), [&] { return "+ " + operands(a, b); });
    differences.compare(stored(X(a) - b), stored(P(a) - b), [&] { return "- " + operands(a, b); });
    differences.compare(stored(X(a) * b), stored(P(a) * b), [&] { return "* " + operands(a, b); });
    differences.compare(stored(X(a) / b), stored(P(a) / b), [&] { return "/ " + operands(a, b); });
}

// Does two operations on one extended value and stores only at the end, so an implementation that
// narrowed the intermediate to a double would show up. The number ops holds two base-4 digits, the
// low one for the first step and the high one for the second: ops 6 has 6 % 4 = 2 and 6 / 4 = 1,
// giving a * b - c. The useful range is 0 to 15; above it the second step falls to the default and
// divides.
template <class E>
double chain(int ops, double a, double b, double c) {
    E step(a);
    switch (ops % 4) {
    case 0: step = step + b; break;
    case 1: step = step - b; break;
    case 2: step = step * b; break;
    default: step = step / b; break;
    }
    switch (ops / 4) {
    case 0: step = step + c; break;
    case 1: step = step - c; break;
    case 2: step = step * c; break;
    default: step = step / c; break;
    }
    return stored(step);
}

// Sends one triple through the 16 pairs of operations and then through the formulas. The chain or
// formula number in a difference's text is the loop index, enough to repeat that one case.
void compareSteps(Differences& differences, double a, double b, double c) {
    for (int ops = 0; ops < 16; ++ops) {
        differences.compare(chain<X87Extended>(ops, a, b, c), chain<PortableExtended>(ops, a, b, c),
                            [&] { return "chain " + std::to_string(ops) + " " + operands(a, b, c); });
    }
    // Relies on the Formula values running from 0 without gaps to formulaCount - 1: an enumerator
    // outside that range would not be exercised here.
    for (int f = 0; f < formulaCount; ++f) {
        const auto formula = static_cast<Formula>(f);
        differences.compare(evaluateFormula<X87Extended>(formula, a, b, c),
                            evaluateFormula<PortableExtended>(formula, a, b, c),
                            [&] { return "formula " + std::to_string(f) + " " + operands(a, b, c); });
    }
}

// The inputs are kept as text because they are used twice: parsed for the two arithmetic types,
// and handed unparsed to the calculator, which does its own reading.
struct Row {
    Formula formula;
    const char *a, *b, *c;
};

// The inputs of the calculators' tables, the double-rounding rows among them.
const Row calculatorRows[] = {
    {Formula::Sum, "1", "100", "100"},
    {Formula::Sum, "1", "2", "3"},
    {Formula::Sum, "-2", "1", "3"},
    {Formula::FirstTerm, "10", "4", "3"},
    {Formula::FirstTerm, "1", "2", "2"},
    {Formula::LastTerm, "1", "4", "3"},
    {Formula::LastTerm, "5", "1", "7"},
    {Formula::Sum, "100000", "100000", "100000"},
    {Formula::LastTerm, "1e10", "1", "0"},
    {Formula::LastTerm, "3000000000", "1", "0"},
    {Formula::LastTerm, "-2147483648", "1", "0"},
    {Formula::LastTerm, "5", "0", "2"},
    {Formula::Sum, "1", "2", "2.5"},
    {Formula::Sum, " ", "1", "2"},
    {Formula::Sum, "-", "4", "2"},
    {Formula::LastTerm, "5-3", "1", "7"},
    {Formula::Sum, "１２", "－２", "２"},
    {Formula::FirstTerm, "abc", "3", "1e3"},
    {Formula::Sum, "1e400", "1", "1"},
    {Formula::Sum, "1e400", "-1e400", "1"},
    {Formula::LastTerm, "-0", "1", "0"},
    {Formula::Sum, "0.3", "0.1", "1534.9999999999998"},
    {Formula::Sum, "1.1", "0.2", "767.6923076923076"},
    {Formula::Sum, "1e18", "64.01", "2"},
    {Formula::LastTerm, "1e18", "2", "64.01"},
    {Formula::FirstTerm, "1e18", "2", "-64.01"},
    {Formula::LastTerm, "1", "2", "-5.551115123125784e-17"},
    {Formula::FirstTerm, "1", "2", "5.551115123125784e-17"},
    {Formula::RectanglePerimeter, "3", "4", ""},
    {Formula::RectangleArea, "3", "4", ""},
    {Formula::RectanglePerimeter, "0.1", "0.2", ""},
    {Formula::RectanglePerimeter, "-3", "4", ""},
    {Formula::TriangleArea, "6", "4", ""},
    {Formula::TrapezoidArea, "2", "4", "3"},
    {Formula::TrapezoidArea, "1", "2", "1"},
    {Formula::CirclePerimeter, "1", "3.14", ""},
    {Formula::CircleArea, "1", "3.14", ""},
    {Formula::CircleArea, "2.5", "3.14", ""},
    {Formula::CirclePerimeter, "1", "3", ""},
    {Formula::RectangleArea, " ", "4", ""},
    {Formula::RectangleArea, "12abc", "１２．５", ""},
    {Formula::RectangleArea, "1e13", "1", ""},
    {Formula::RectangleArea, "0.00001", "1", ""},
    {Formula::RectangleArea, "1e200", "1e200", ""},
    {Formula::RectangleArea, "1e400", "0", ""},
    {Formula::TriangleArea, "-1e400", "1", ""},
    {Formula::RectangleArea, "71.79109", "2.793575", ""},
    {Formula::RectangleArea, "0.3366925", "41.17659", ""},
    {Formula::RectanglePerimeter, "0.71261925", "644044", ""},
    {Formula::TriangleArea, "85.98813", "3377.67", ""},
    {Formula::TrapezoidArea, "0.9633990", "8128439", "1"},
    {Formula::CirclePerimeter, "246.8430739625", "3.14", ""},
    {Formula::CircleArea, "8.92015", "3.14", ""},
    {Formula::CircleArea, "9.57785", "3.14", ""},
    {Formula::CircleArea, "1e200", "1e-200", ""},
    {Formula::CirclePerimeter, "5e-324", "0.5", ""},
    {Formula::CuboidEdges, "2", "3", "4"},
    {Formula::CuboidSurface, "2", "3", "4"},
    {Formula::CuboidVolume, "2", "3", "4"},
    {Formula::CuboidEdges, "1.5", "2", "3"},
    {Formula::CuboidSurface, "1.5", "2", "3"},
    {Formula::CuboidVolume, "1.5", "2", "3"},
    {Formula::CuboidEdges, "0.1", "0.2", "0.3"},
    {Formula::CuboidSurface, "0.1", "0.2", "0.3"},
    {Formula::CuboidVolume, "0.1", "0.2", "0.3"},
    {Formula::CuboidVolume, " ", "3", "4"},
    {Formula::CuboidEdges, "-", "1e3", "２"},
    {Formula::CuboidVolume, "1e400", "0", "1"},
    {Formula::CuboidSurface, "1e200", "1e200", "1"},
    {Formula::CuboidEdges, "1e16", "1.1", "-1e16"},
    {Formula::CuboidEdges, "1e308", "1e308", "-1.6e308"},
    {Formula::CuboidSurface, "1.1", "1e16", "-1.1"},
    {Formula::CuboidSurface, "-8e153", "1.2e154", "1.2e154"},
    {Formula::CuboidSurface, "92.82625", "5", "8.411537"},
    {Formula::CuboidVolume, "446.282", "0.215", "1279515"},
    {Formula::CuboidVolume, "1e200", "1e200", "1e-200"},
};

// What the calculator itself shows for a row, through the configured Extended.
Outcome calculatorOutcome(const Row& row) {
    using figures::PlaneFigure;
    using figures::SolidGoal;
    using progression::Variant;
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // here when a Formula is added.
    switch (row.formula) {
    case Formula::Sum: return progression::compute(Variant::Sum, row.a, row.b, row.c);
    case Formula::FirstTerm: return progression::compute(Variant::FirstTerm, row.a, row.b, row.c);
    case Formula::LastTerm: return progression::compute(Variant::LastTerm, row.a, row.b, row.c);
    // The two flags ask for the perimeter and the area, in that order. Exactly one is set in each
    // of these calls, so the outcome holds the single figure the row is about.
    case Formula::RectanglePerimeter: return figures::computePlane(PlaneFigure::Rectangle, true, false, row.a, row.b, row.c);
    case Formula::RectangleArea: return figures::computePlane(PlaneFigure::Rectangle, false, true, row.a, row.b, row.c);
    case Formula::TriangleArea: return figures::computePlane(PlaneFigure::Triangle, false, true, row.a, row.b, row.c);
    case Formula::TrapezoidArea: return figures::computePlane(PlaneFigure::Trapezoid, false, true, row.a, row.b, row.c);
    case Formula::CirclePerimeter: return figures::computePlane(PlaneFigure::Circle, true, false, row.a, row.b, row.c);
    case Formula::CircleArea: return figures::computePlane(PlaneFigure::Circle, false, true, row.a, row.b, row.c);
    case Formula::CuboidEdges: return figures::computeSolid(SolidGoal::EdgeSum, row.a, row.b, row.c);
    case Formula::CuboidSurface: return figures::computeSolid(SolidGoal::SurfaceArea, row.a, row.b, row.c);
    case Formula::CuboidVolume: return figures::computeSolid(SolidGoal::Volume, row.a, row.b, row.c);
    }
    // Reached only when the formula matches no case above; it keeps the function from running off
    // its end without a value.
    return Outcome::nothing();
}

// Chooses how a row's value becomes text: these three are truncated to an integer first, the
// figures are written as numbers with their fraction.
bool isProgression(Formula formula) {
    return formula == Formula::Sum || formula == Formula::FirstTerm || formula == Formula::LastTerm;
}

// Checks a row in two ways: the two arithmetic types must agree bit for bit, and the text made
// from the portable value must be what the calculator returns. The second check ties the formulas
// used in these tests to the ones in the calculators; without it both types could agree on a
// formula no calculator uses.
TEST_F(PortableArithmeticTest, CalculatorRowsGiveTheSameBits) {
    Differences differences;
    for (const Row& row : calculatorRows) {
        // Parsed once and shared, so a difference found below comes from the arithmetic and not
        // from reading the text.
        const double a = TextToNumber(row.a);
        const double b = TextToNumber(row.b);
        const double c = TextToNumber(row.c);
        const double x87 = evaluateFormula<X87Extended>(row.formula, a, b, c);
        const double portable = evaluateFormula<PortableExtended>(row.formula, a, b, c);
        differences.compare(x87, portable, [&] { return std::string(row.a) + ", " + row.b + ", " + row.c; });

        // The formulas here are the calculators' own: the text each would show
        // from this value is what the calculator shows.
        const std::string text =
            isProgression(row.formula) ? IntegerToText(TruncateToInteger(portable)) : NumberToText(portable);
        // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
        EXPECT_EQ(calculatorOutcome(row), Outcome::result(text))
            << "formula " << static_cast<int>(row.formula) << ": " << row.a << ", " << row.b << ", " << row.c;
    }
    EXPECT_EQ(differences.count(), 0u) << differences.shown();
}

// Where a single rounding and the two roundings differ, and where the
// extended range or the subnormal doubles decide the bits.
TEST_F(PortableArithmeticTest, RoundingEdgesGiveTheSameBits) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double tiny = std::numeric_limits<double>::denorm_min();
    // In the first pair the sum is 1 + 2^-53 + 2^-78. The last of 64 bits is worth 2^-63 there, so
    // the first rounding drops 2^-78 and leaves 1 + 2^-53, halfway between two doubles; the second
    // goes to the even one, 1. A single rounding would have given 1 + 2^-52.
    const double pairs[][2] = {
        {1, 0x1p-53 + 0x1p-78},                           // to 64 bits onto the midpoint, then to even
        {1, 0x1p-53},                                     // an exact tie
        {1, -0x1p-54 - 0x1p-106},
        {0x1.bea4fe68f390bp+0, 0x1.10bbc8ba84e8bp+0},     // the product rounded twice
        {1e18, 64.01},
        {1e200, 1e200},                                   // finite extended, infinite stored
        {0x1p-537, 0x1p-538},                             // 2^-1075: half the smallest subnormal, ties to 0
        {0x1.8p-537, 0x1p-538},                           // 1.5 × 2^-1075 rounds up
        {0x1.0000000000001p-537, 0x1p-538},               // just above the midpoint
        {0x1.8p-537, 0x1.0000000000001p-537},             // 3 × 2^-1075 and a bit: subnormal, to 64 bits first
        {0x1.fffffffffffffp-1, 0x1p-1022},                // just below the smallest normal
        {tiny, 0.5}, {tiny, 1.5}, {tiny, 2.5}, {-tiny, 0.5},
        {std::numeric_limits<double>::max(), 1 + 0x1p-53},  // rounds to infinity when stored
        {std::numeric_limits<double>::max(), 1 + 0x1p-54},
        {0.0, -0.0}, {-0.0, -0.0}, {-0.0, 0.0},
        {0.0, inf}, {inf, inf}, {inf, -inf}, {-inf, 0.0}, {1.0, 0.0}, {-1.0, 0.0}, {1.0, -0.0},
        {0.1, 3}, {0.1, 0.2},
    };
    Differences differences;
    for (const auto& pair : pairs) {
        compareOperations(differences, pair[0], pair[1]);
        // The swapped call covers b - a and b / a, and puts each operand on the other side of the
        // sum and product.
        compareOperations(differences, pair[1], pair[0]);
        compareSteps(differences, pair[0], pair[1], 10.0);
        // 2^-60 is too small to change a double near 1 but fits in 64 bits. With the pair 1 and
        // 2^-53, adding all three in extended precision stores 1 + 2^-52, whereas narrowing after
        // the first step would give 1, and 1 again after the second.
        compareSteps(differences, pair[0], pair[1], 0x1p-60);
    }
    EXPECT_EQ(differences.count(), 0u) << differences.shown();
}

TEST_F(PortableArithmeticTest, InvalidOperationsGiveTheDefaultNaN) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double zero = 0;
    // Only the portable type is run here, against fixed bits, so the expected result does not rest
    // on the x87 type. The last entry makes the NaN in its first step and then adds 1.0, which
    // must leave it unchanged.
    const double results[] = {stored(PortableExtended(zero) * inf), stored(PortableExtended(inf) - inf),
                              stored(PortableExtended(zero) / zero), stored(PortableExtended(-inf) / inf),
                              stored(PortableExtended(zero) * inf + 1.0)};
    for (double result : results) {
        // Compared as bits, since a NaN is never equal to anything under ==. The expected pattern
        // has the sign bit and the quiet bit set and an empty payload.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(result), 0xFFF8000000000000u) << hex(result);
        EXPECT_EQ(NumberToText(result), "-1.#IND");
    }
}

// NaN operands keep their payload; of two, the larger significand wins, the
// positive one where they tie; a signalling NaN beside a number comes out
// quiet. (Two NaNs of which one signals are left out: see OperandGenerator.)
TEST_F(PortableArithmeticTest, NaNOperandsPropagateAsOnX87) {
    // Two pairs, the ones ending in 5 and the ones with an empty payload, differ only in sign and
    // so exercise the tie. For unequal significands, 0x7FF8000000000001 with 0xFFF8000000000002
    // must give the latter in either order.
    const std::uint64_t nans[] = {0x7FF8000000000001, 0xFFF8000000000002, 0x7FF8000000000005, 0xFFF8000000000005,
                                  0xFFF8000000000000, 0x7FF8000000000000, 0x7FFFFFFFFFFFFFFF};
    // A signalling NaN has bit 51 clear and some lower fraction bit set. Quietening sets bit 51,
    // so 0x7FF0000000000001 comes out as 0x7FF8000000000001.
    const std::uint64_t signalling[] = {0x7FF0000000000001, 0xFFF4000000000000, 0x7FF7FFFFFFFFFFFF};
    Differences differences;
    for (std::uint64_t x : nans) {
        // All 49 ordered pairs, a NaN with itself included, so both operand orders are covered
        // without a swapped call.
        for (std::uint64_t y : nans) compareOperations(differences, std::bit_cast<double>(x), std::bit_cast<double>(y));
    }
    // The arrays differ in length and therefore in type; copying them into vectors lets one loop
    // body serve both.
    for (const auto& group : {std::vector<std::uint64_t>(std::begin(nans), std::end(nans)),
                              std::vector<std::uint64_t>(std::begin(signalling), std::end(signalling))}) {
        for (std::uint64_t x : group) {
            // The NaN is the left operand here and the right one in the next call, so it meets a
            // number from both sides.
            compareOperations(differences, std::bit_cast<double>(x), 1.5);
            compareOperations(differences, -0.0, std::bit_cast<double>(x));
        }
    }
    EXPECT_EQ(differences.count(), 0u) << differences.shown();
}

constexpr int randomPairs = 1 << 20;
// A triple costs 16 chains and formulaCount formulas, each done in both types, against four
// operations for a pair.
constexpr int randomTriples = 1 << 16;

TEST_F(PortableArithmeticTest, RandomOperandsGiveTheSameBits) {
    // With a fixed seed the engine yields the same sequence in each run, so a difference can be
    // reproduced. Both loops draw from this one generator: changing randomPairs, or how many
    // numbers a draw consumes, changes the triples too.
    OperandGenerator generator(0x4C5A4D4154480001);
    Differences differences;
    for (int i = 0; i < randomPairs; ++i) {
        // Drawn in its own statement because partner() needs the value, and because this fixes the
        // order of the draws; inside one argument list the order would be left to the compiler.
        const double a = generator.operand();
        compareOperations(differences, a, generator.partner(a));
    }
    for (int i = 0; i < randomTriples; ++i) {
        const double a = generator.operand();
        const double b = generator.partner(a);
        // The third operand is placed relative to one of the inputs, a or b, not to the result of
        // the first step. The choice is drawn before partner() starts, being its argument, so the
        // sequence stays reproducible.
        compareSteps(differences, a, b, generator.partner(generator.next() % 2 ? a : b));
    }
    // Printed on success as well, so the log shows how much was compared: four results for a pair,
    // 16 plus formulaCount for a triple.
    std::printf("compared %llu results\n", static_cast<unsigned long long>(differences.compared()));
    EXPECT_EQ(differences.count(), 0u) << differences.shown();
}

}  // namespace
}  // namespace lanzhou::numeric::testing
