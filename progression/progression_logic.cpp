/*
 * Turns three input texts into either a prompt or a whole-number text. compute looks for an empty
 * text in the order a, b, c, and only when each holds something converts them to doubles for
 * evaluate. What a, b and c mean depends on the variant, so promptsFor and evaluate must agree on
 * their order.
 */
#include "progression/progression_logic.h"

#include <array>
#include <string_view>

#include "numeric/arithmetic.h"

namespace lanzhou::progression {
namespace {

using numeric::Extended;
using numeric::stored;

// Prompts for inputs a, b, c, in the order they are checked.
std::array<std::string_view, 3> promptsFor(Variant variant) {
    switch (variant) {
    case Variant::Sum:
        return {"请输入首项", "请输入末项", "请输入项数"};
    case Variant::FirstTerm:
        return {"请输入末项", "请输入项数", "请输入公差"};
    case Variant::LastTerm:
        return {"请输入首项", "请输入项数", "请输入公差"};
    }
    return {};
}

// Every intermediate is stored as a double before the next operation.
double evaluate(Variant variant, double a, double b, double c) {
    switch (variant) {
    case Variant::Sum: {
        // First 1, last 100, 100 terms: t1 is 101, t2 is 10100, the sum 5050.
        const double t1 = stored(Extended(a) + b);
        const double t2 = stored(Extended(t1) * c);
        return stored(Extended(t2) / 2.0);
    }
    case Variant::FirstTerm: {
        // Last 19, 10 terms, difference 2: t1 is 9, t2 is 18, the first term 1.
        const double t1 = stored(Extended(b) - 1.0);
        const double t2 = stored(Extended(t1) * c);
        return stored(Extended(a) - t2);
    }
    case Variant::LastTerm: {
        const double t1 = stored(Extended(b) - 1.0);
        const double t2 = stored(Extended(t1) * c);
        return stored(Extended(a) + t2);
    }
    }
    return 0.0;
}

}  // namespace

numeric::Outcome compute(Variant variant, numeric::Text a, numeric::Text b, numeric::Text c) {
    const auto prompts = promptsFor(variant);
    const std::array<numeric::Text, 3> inputs{a, b, c};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (numeric::IsEmptyText(inputs[i])) {
            return numeric::Outcome::prompt(std::string(prompts[i]));
        }
    }
    const double x = numeric::TextToNumber(a);
    const double y = numeric::TextToNumber(b);
    const double z = numeric::TextToNumber(c);
    // The fraction is dropped, not rounded: a sum of 7.5 shows as 7.
    return numeric::Outcome::result(numeric::IntegerToText(numeric::TruncateToInteger(evaluate(variant, x, y, z))));
}

}  // namespace lanzhou::progression
