/*
 * Turns three input texts into a cuboid's edge sum, surface area or volume, or into a prompt
 * naming the first input left empty. The texts are checked before the goal and become numbers only
 * after both checks pass, so evaluate works on plain doubles.
 */
#include "figures/solid_logic.h"

#include <string_view>
#include <utility>

#include "numeric/arithmetic.h"

namespace lanzhou::figures {
namespace {

using numeric::Extended;
using numeric::stored;

double evaluate(SolidGoal goal, double length, double width, double height) {
    switch (goal) {
    case SolidGoal::EdgeSum: {
        // For 2, 3 and 4 the sum is 9 and the result 36, as each length occurs on four edges.
        const double sum = stored(Extended(length) + width + height);  // one step
        return stored(Extended(sum) * 4.0);
    }
    case SolidGoal::SurfaceArea: {
        const double front = stored(Extended(length) * width);
        const double side = stored(Extended(height) * length);
        const double top = stored(Extended(width) * height);
        // For 2, 3 and 4 the faces are 6, 8 and 12, giving 26 and then 52 for both sides.
        const double sum = stored(Extended(front) + side + top);  // one step
        return stored(Extended(sum) * 2.0);
    }
    case SolidGoal::Volume:
        return stored(Extended(length) * width * height);  // one step
    }
    return 0.0;
}

}  // namespace

numeric::Outcome computeSolid(std::optional<SolidGoal> goal, numeric::Text length, numeric::Text width,
                              numeric::Text height) {
    const std::pair<numeric::Text, std::string_view> checks[] = {
        {length, "请输入长"}, {width, "请输入宽"}, {height, "请输入高"}};
    // Array order picks the prompt: with width and height both empty, only 请输入宽 is returned.
    for (const auto& [text, prompt] : checks) {
        if (numeric::IsEmptyText(text)) {
            return numeric::Outcome::prompt(std::string(prompt));
        }
    }
    if (!goal) {
        return numeric::Outcome::nothing();
    }
    return numeric::Outcome::result(numeric::NumberToText(
        evaluate(*goal, numeric::TextToNumber(length), numeric::TextToNumber(width), numeric::TextToNumber(height))));
}

}  // namespace lanzhou::figures
