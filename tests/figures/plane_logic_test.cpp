#include "figures/plane_logic.h"

#include <gtest/gtest.h>

#include <span>

#include "numeric/arithmetic.h"
#include "tests/support/outcome_printer.h"

namespace lanzhou::figures {
namespace {

using numeric::Outcome;
using numeric::Text;

class PlaneLogicTest : public testing::Test {
protected:
    static void SetUpTestSuite() { numeric::resetFloatingPointUnit(); }
};

TEST_F(PlaneLogicTest, SelectionRowsRelabelAndResetTheWindow) {
    const struct {
        PlaneFigure figure;
        PlaneSelection row;
    } rows[] = {
        {PlaneFigure::Rectangle, {{"长", "宽", "无"}, false, std::nullopt, true, PlaneGoal::Perimeter}},
        {PlaneFigure::Triangle, {{"底", "高", "无"}, false, std::nullopt, false, PlaneGoal::Area}},
        {PlaneFigure::Trapezoid, {{"上底", "下底", "高"}, true, std::nullopt, false, PlaneGoal::Area}},
        {PlaneFigure::Circle, {{"半径", "π值", "无"}, false, "3.14", true, PlaneGoal::Perimeter}},
    };
    for (const auto& [figure, row] : rows) {
        SCOPED_TRACE(row.captions[0]);
        EXPECT_EQ(select(figure), row);
    }
}

// A computation as the window sees it: the first checked figure, the goal
// radio states and the three box texts.
struct Case {
    std::optional<PlaneFigure> figure;
    bool perimeter, area;
    Text first, second, third;
    Outcome expected;
};

constexpr auto Rectangle = PlaneFigure::Rectangle;
constexpr auto Triangle = PlaneFigure::Triangle;
constexpr auto Trapezoid = PlaneFigure::Trapezoid;
constexpr auto Circle = PlaneFigure::Circle;

void expectAll(std::span<const Case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "figure " << (c.figure ? static_cast<int>(*c.figure) : -1) << ": "
                                        << c.first.value_or("<missing>") << ", " << c.second.value_or("<missing>")
                                        << ", " << c.third.value_or("<missing>"));
        EXPECT_EQ(computePlane(c.figure, c.perimeter, c.area, c.first, c.second, c.third), c.expected);
    }
}

TEST_F(PlaneLogicTest, PromptsForTheFirstEmptyBoxOfTheFigure) {
    const Case cases[] = {
        {Rectangle, true, false, "", "", "", Outcome::prompt("请输入长")},
        {Rectangle, false, true, std::nullopt, "4", "", Outcome::prompt("请输入长")},
        {Rectangle, true, false, "3", "", "", Outcome::prompt("请输入宽")},
        {Triangle, false, true, "", "", "", Outcome::prompt("请输入底")},
        {Triangle, false, true, "6", "", "", Outcome::prompt("请输入高")},
        {Trapezoid, false, true, "", "", "", Outcome::prompt("请输入上底")},
        {Trapezoid, false, true, "2", "", "", Outcome::prompt("请输入下底")},
        {Trapezoid, false, true, "2", "4", "", Outcome::prompt("请输入高")},
        {Circle, true, false, "", "", "", Outcome::prompt("请输入半径")},
        {Circle, true, false, "1", "", "", Outcome::prompt("请输入π值")},
        // The boxes are checked before the goal is looked at.
        {Rectangle, false, false, "", "4", "", Outcome::prompt("请输入长")},
        {Triangle, true, false, "6", "", "", Outcome::prompt("请输入高")},
    };
    expectAll(cases);
}

TEST_F(PlaneLogicTest, DoesNothingWithoutFigureOrGoal) {
    const Case cases[] = {
        {std::nullopt, true, false, "", "", "", Outcome::nothing()},
        {std::nullopt, true, true, "3", "4", "5", Outcome::nothing()},
        {Rectangle, false, false, "3", "4", "", Outcome::nothing()},
        {Circle, false, false, "1", "3.14", "", Outcome::nothing()},
        // 周长 is no goal of the triangle or the trapezoid.
        {Triangle, true, false, "6", "4", "", Outcome::nothing()},
        {Trapezoid, true, false, "2", "4", "3", Outcome::nothing()},
    };
    expectAll(cases);
}

TEST_F(PlaneLogicTest, ComputesPerimetersAndAreas) {
    const Case cases[] = {
        {Rectangle, true, false, "3", "4", "", Outcome::result("14")},
        {Rectangle, false, true, "3", "4", "", Outcome::result("12")},
        {Rectangle, true, true, "3", "4", "", Outcome::result("14")},  // 周长 is tested first
        {Rectangle, true, false, "0.1", "0.2", "", Outcome::result("0.6")},
        {Rectangle, true, false, "-3", "4", "", Outcome::result("2")},
        {Triangle, false, true, "6", "4", "", Outcome::result("12")},
        {Triangle, true, true, "6", "4", "", Outcome::result("12")},
        {Trapezoid, false, true, "2", "4", "3", Outcome::result("9")},
        {Trapezoid, false, true, "1", "2", "1", Outcome::result("1.5")},
        {Circle, true, false, "1", "3.14", "", Outcome::result("6.28")},
        {Circle, false, true, "1", "3.14", "", Outcome::result("3.14")},
        {Circle, false, true, "2.5", "3.14", "", Outcome::result("19.625")},
        {Circle, true, false, "1", "3", "", Outcome::result("6")},  // π is whatever the box holds
        // The third box is read by the trapezoid only.
        {Rectangle, true, false, "3", "4", "x", Outcome::result("14")},
        {Triangle, false, true, "6", "4", std::nullopt, Outcome::result("12")},
        // Blanks are not empty and give 0; other texts convert without a word.
        {Rectangle, false, true, " ", "4", "", Outcome::result("0")},
        {Rectangle, false, true, "12abc", "１２．５", "", Outcome::result("150")},
        // Large, small, infinite and undefined results are written like any other.
        {Rectangle, false, true, "1e13", "1", "", Outcome::result("1e+013")},
        {Rectangle, false, true, "0.00001", "1", "", Outcome::result("1e-005")},
        {Rectangle, false, true, "1e200", "1e200", "", Outcome::result("1.#INF")},
        {Rectangle, false, true, "1e400", "0", "", Outcome::result("-1.#IND")},
        {Triangle, false, true, "-1e400", "1", "", Outcome::result("-1.#INF")},
    };
    expectAll(cases);
}

// Each operation rounds to a 64-bit significand and is then stored as a
// double; the circle's formulas keep their first product extended. These
// inputs give another text when every operation rounds once, straight to a
// double. Where the exact value is a tie at the 13th digit, the side of it
// the double lands on decides the text.
TEST_F(PlaneLogicTest, FollowsTheArithmeticRule) {
    const Case cases[] = {
        // 71.79109 × 2.793575 rounds to a 64-bit midpoint between two doubles
        // and ties down; rounded once it is the double above ("...468").
        {Rectangle, false, true, "71.79109", "2.793575", "", Outcome::result("200.5537942467")},
        // Double rounding of 0.3366925 × 41.17659 ties up ("...857" once).
        {Rectangle, false, true, "0.3366925", "41.17659", "", Outcome::result("13.86384902858")},
        // The sum 0.71261925 + 644044 rounds twice ("1288089.425239" once).
        {Rectangle, true, false, "0.71261925", "644044", "", Outcome::result("1288089.425238")},
        // Double rounding of 85.98813 × 3377.67 ("145219.7635286" once).
        {Triangle, false, true, "85.98813", "3377.67", "", Outcome::result("145219.7635285")},
        // Double rounding of the sum 0.963399 + 8128439 ("4064219.981699" once).
        {Trapezoid, false, true, "0.9633990", "8128439", "1", Outcome::result("4064219.9817")},
        // 2 × 246.8430739625 × 3.14 is 1550.1745044845 exactly in decimal, a tie
        // at the 13th digit: r × π rounded twice gives the double that rounds
        // up, rounded once the double below it ("1550.174504484").
        {Circle, true, false, "246.8430739625", "3.14", "", Outcome::result("1550.174504485")},
        // r × r kept extended: "249.8468987107" when r × r is stored as a double
        // first, and also when everything rounds once.
        {Circle, false, true, "8.92015", "3.14", "", Outcome::result("249.8468987106")},
        {Circle, false, true, "9.57785", "3.14", "", Outcome::result("288.0485613547")},  // "...546" likewise
        // r × r = 1e400 overflows a double but not the extended range.
        {Circle, false, true, "1e200", "1e-200", "", Outcome::result("1e+200")},
        // r × π = 2^-1075 is below the smallest double but exact extended; a
        // stored product would tie to 0 and give "0".
        {Circle, true, false, "5e-324", "0.5", "", Outcome::result("4.940656458412e-324")},
    };
    expectAll(cases);
}

}  // namespace
}  // namespace lanzhou::figures
