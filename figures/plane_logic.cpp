/*
 * Turns a chosen figure, two goal flags and three box texts into a prompt, a result or nothing.
 * computePlane looks for empty boxes first, then settles the goal, and only then converts the
 * texts and evaluates the formula. select separately supplies the labels and starting goal for a
 * figure. No state is kept between calls, so the caller passes in everything each time.
 */
#include "figures/plane_logic.h"

#include <span>
#include <string_view>

#include "numeric/arithmetic.h"

namespace lanzhou::figures {
namespace {

using numeric::Extended;
using numeric::stored;

// The boxes a figure needs, in the order they are checked, with their prompts.
std::span<const std::string_view> promptsFor(PlaneFigure figure) {
    // The arrays are static because the returned span only points at them and must stay valid
    // after the call.
    static constexpr std::string_view rectangle[] = {"请输入长", "请输入宽"};
    static constexpr std::string_view triangle[] = {"请输入底", "请输入高"};
    static constexpr std::string_view trapezoid[] = {"请输入上底", "请输入下底", "请输入高"};
    static constexpr std::string_view circle[] = {"请输入半径", "请输入π值"};
    switch (figure) {
    case PlaneFigure::Rectangle:
        return rectangle;
    case PlaneFigure::Triangle:
        return triangle;
    case PlaneFigure::Trapezoid:
        return trapezoid;
    case PlaneFigure::Circle:
        return circle;
    }
    return {};
}

// Which goal the checked radio boxes ask for; the triangle and the trapezoid
// have no perimeter, so 周长 is not looked at for them.
std::optional<PlaneGoal> goalFor(PlaneFigure figure, bool perimeterChecked, bool areaChecked) {
    const bool hasPerimeter = figure == PlaneFigure::Rectangle || figure == PlaneFigure::Circle;
    // Perimeter wins if both flags are set. A triangle with only the perimeter flag set gets no
    // goal at all.
    if (hasPerimeter && perimeterChecked) {
        return PlaneGoal::Perimeter;
    }
    if (areaChecked) {
        return PlaneGoal::Area;
    }
    return std::nullopt;
}

// The values come in the order of the prompts. Each stored() brings a step back to double before
// the next one, so merging or splitting steps can change the last digits. A trapezoid with 3, 5
// and 4 goes through 8 and 32 to 16.
double evaluate(PlaneFigure figure, PlaneGoal goal, double x, double y, double z) {
    switch (figure) {
    case PlaneFigure::Rectangle:
        if (goal == PlaneGoal::Perimeter) {
            const double sum = stored(Extended(x) + y);
            return stored(Extended(sum) * 2.0);
        }
        return stored(Extended(x) * y);
    case PlaneFigure::Triangle: {
        const double product = stored(Extended(x) * y);
        return stored(Extended(product) / 2.0);
    }
    case PlaneFigure::Trapezoid: {
        const double sum = stored(Extended(x) + y);
        const double product = stored(Extended(sum) * z);
        return stored(Extended(product) / 2.0);
    }
    case PlaneFigure::Circle:
        // One step each: the first product stays extended.
        if (goal == PlaneGoal::Perimeter) {
            return stored(Extended(x) * y * 2.0);
        }
        return stored(Extended(x) * x * y);
    }
    return 0.0;
}

}  // namespace

// The flag after the labels is true just for the trapezoid, the one figure with a third measure.
// The later flag must agree with hasPerimeter in goalFor.
PlaneSelection select(PlaneFigure figure) {
    switch (figure) {
    case PlaneFigure::Rectangle:
        return {{"长", "宽", "无"}, false, std::nullopt, true, PlaneGoal::Perimeter};
    case PlaneFigure::Triangle:
        return {{"底", "高", "无"}, false, std::nullopt, false, PlaneGoal::Area};
    case PlaneFigure::Trapezoid:
        return {{"上底", "下底", "高"}, true, std::nullopt, false, PlaneGoal::Area};
    case PlaneFigure::Circle:
        // π is an ordinary input here, so computePlane uses whatever the second box holds, not
        // this 3.14.
        return {{"半径", "π值", "无"}, false, "3.14", true, PlaneGoal::Perimeter};
    }
    return {};
}

numeric::Outcome computePlane(std::optional<PlaneFigure> figure, bool perimeterChecked, bool areaChecked,
                              numeric::Text first, numeric::Text second, numeric::Text third) {
    if (!figure) {
        return numeric::Outcome::nothing();
    }
    const numeric::Text inputs[] = {first, second, third};
    const auto prompts = promptsFor(*figure);
    // Stops at the first empty box: a trapezoid lacking both its second and third values prompts
    // only for 下底. The prompt count also keeps the third text unchecked for the other figures.
    for (std::size_t i = 0; i < prompts.size(); ++i) {
        if (numeric::IsEmptyText(inputs[i])) {
            return numeric::Outcome::prompt(std::string(prompts[i]));
        }
    }
    const auto goal = goalFor(*figure, perimeterChecked, areaChecked);
    // Checked after the boxes, so an empty box prompts even when no goal is chosen.
    if (!goal) {
        return numeric::Outcome::nothing();
    }
    // Only the boxes the figure uses are read; 编辑框3 is disabled for the others.
    const double x = numeric::TextToNumber(first);
    const double y = numeric::TextToNumber(second);
    const double z = *figure == PlaneFigure::Trapezoid ? numeric::TextToNumber(third) : 0.0;
    return numeric::Outcome::result(numeric::NumberToText(evaluate(*figure, *goal, x, y, z)));
}

}  // namespace lanzhou::figures
