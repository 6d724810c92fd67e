#include "figures/solid_logic.h"

#include <gtest/gtest.h>

#include <span>

#include "numeric/arithmetic.h"
#include "tests/support/outcome_printer.h"

namespace lanzhou::figures {
namespace {

using numeric::Outcome;
using numeric::Text;

class SolidLogicTest : public testing::Test {
protected:
    static void SetUpTestSuite() { numeric::resetFloatingPointUnit(); }
};

struct Case {
    std::optional<SolidGoal> goal;
    Text length, width, height;
    Outcome expected;
};

constexpr auto Edges = SolidGoal::EdgeSum;
constexpr auto Surface = SolidGoal::SurfaceArea;
constexpr auto Volume = SolidGoal::Volume;

void expectAll(std::span<const Case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "goal " << (c.goal ? static_cast<int>(*c.goal) : -1) << ": "
                                        << c.length.value_or("<missing>") << ", " << c.width.value_or("<missing>")
                                        << ", " << c.height.value_or("<missing>"));
        EXPECT_EQ(computeSolid(c.goal, c.length, c.width, c.height), c.expected);
    }
}

TEST_F(SolidLogicTest, PromptsForTheFirstEmptyBoxWhateverTheGoal) {
    const Case cases[] = {
        {Edges, "", "", "", Outcome::prompt("请输入长")},
        {Volume, std::nullopt, "3", "4", Outcome::prompt("请输入长")},
        {Surface, "2", "", "", Outcome::prompt("请输入宽")},
        {Edges, "2", "3", "", Outcome::prompt("请输入高")},
        {Surface, "2", "3", "", Outcome::prompt("请输入高")},
        {Volume, "2", "3", std::nullopt, Outcome::prompt("请输入高")},
        {std::nullopt, "2", "3", "", Outcome::prompt("请输入高")},  // checks come before the goal
    };
    expectAll(cases);
}

TEST_F(SolidLogicTest, DoesNothingWithoutGoal) {
    const Case cases[] = {{std::nullopt, "2", "3", "4", Outcome::nothing()}};
    expectAll(cases);
}

TEST_F(SolidLogicTest, ComputesEdgeSumSurfaceAndVolume) {
    const Case cases[] = {
        {Edges, "2", "3", "4", Outcome::result("36")},
        {Surface, "2", "3", "4", Outcome::result("52")},
        {Volume, "2", "3", "4", Outcome::result("24")},
        {Edges, "1.5", "2", "3", Outcome::result("26")},
        {Surface, "1.5", "2", "3", Outcome::result("27")},
        {Volume, "1.5", "2", "3", Outcome::result("9")},
        {Edges, "0.1", "0.2", "0.3", Outcome::result("2.4")},
        {Surface, "0.1", "0.2", "0.3", Outcome::result("0.22")},
        {Volume, "0.1", "0.2", "0.3", Outcome::result("0.006")},
        {Volume, " ", "3", "4", Outcome::result("0")},
        {Edges, "-", "1e3", "２", Outcome::result("4008")},
        {Volume, "1e400", "0", "1", Outcome::result("-1.#IND")},
        {Surface, "1e200", "1e200", "1", Outcome::result("1.#INF")},
    };
    expectAll(cases);
}

// Stored values are doubles; the one-step sums and the volume's first product
// stay extended. These inputs give another text when every operation rounds
// once, straight to a double, and (where noted) when the one-step
// intermediate is stored as a double too.
TEST_F(SolidLogicTest, FollowsTheArithmeticRule) {
    const Case cases[] = {
        // 1e16 + 1.1 keeps 1.1 to 2^-10 extended: the sum is 1.099609375 after
        // 1e16 cancels. A double keeps 1e16 + 2, leaving 2 ("8").
        {Edges, "1e16", "1.1", "-1e16", Outcome::result("4.3984375")},
        // 1e308 + 1e308 overflows a double (then "1.#INF") but not the extended range.
        {Edges, "1e308", "1e308", "-1.6e308", Outcome::result("1.6e+308")},
        // Surface: 1.1e16 + (-1.21) kept extended, then -1.1e16 cancels it:
        // -1.2099609375 × 2. Stored or rounded once the sum is -2 ("-4").
        {Surface, "1.1", "1e16", "-1.1", Outcome::result("-2.419921875")},
        // The first two products sum to -1.92e308, beyond a double ("-1.#INF").
        {Surface, "-8e153", "1.2e154", "1.2e154", Outcome::result("-9.6e+307")},
        // The one-step sum of the three products: "2574.000742892" stored or once.
        {Surface, "92.82625", "5", "8.411537", Outcome::result("2574.000742893")},
        // l × w kept extended: "122770270.3444" stored or once.
        {Volume, "446.282", "0.215", "1279515", Outcome::result("122770270.3445")},
        // l × w = 1e400 stays finite extended ("1.#INF" as a double).
        {Volume, "1e200", "1e200", "1e-200", Outcome::result("1e+200")},
    };
    expectAll(cases);
}

}  // namespace
}  // namespace lanzhou::figures
