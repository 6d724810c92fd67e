#pragma once
// The calculators' formulas written once more, over any form of the extended
// arithmetic, so that the x87 and the portable forms can be run side by side
// on the same inputs. Each stored() is a value the calculator keeps as a
// double; a chain without stored() is one step.

#include <cstdint>

namespace lanzhou::numeric::testing {

enum class Formula : std::uint8_t {
    Sum,                 // (a + b) × c ÷ 2
    FirstTerm,           // a − (b − 1) × c
    LastTerm,            // a + (b − 1) × c
    RectanglePerimeter,  // (a + b) × 2
    RectangleArea,       // a × b
    TriangleArea,        // a × b ÷ 2
    TrapezoidArea,       // (a + b) × c ÷ 2
    CirclePerimeter,     // a × b × 2, one step
    CircleArea,          // a × a × b, one step
    CuboidEdges,         // (a + b + c, one step) × 4
    CuboidSurface,       // (ab + ca + bc, one step) × 2
    CuboidVolume,        // a × b × c, one step
};
inline constexpr int formulaCount = 12;

template <class E>
double evaluateFormula(Formula formula, double a, double b, double c) {
    switch (formula) {
    case Formula::Sum:
    case Formula::TrapezoidArea:
        return stored(E(stored(E(stored(E(a) + b)) * c)) / 2.0);
    case Formula::FirstTerm:
        return stored(E(a) - stored(E(stored(E(b) - 1.0)) * c));
    case Formula::LastTerm:
        return stored(E(a) + stored(E(stored(E(b) - 1.0)) * c));
    case Formula::RectanglePerimeter:
        return stored(E(stored(E(a) + b)) * 2.0);
    case Formula::RectangleArea:
        return stored(E(a) * b);
    case Formula::TriangleArea:
        return stored(E(stored(E(a) * b)) / 2.0);
    case Formula::CirclePerimeter:
        return stored(E(a) * b * 2.0);
    case Formula::CircleArea:
        return stored(E(a) * a * b);
    case Formula::CuboidEdges:
        return stored(E(stored(E(a) + b + c)) * 4.0);
    case Formula::CuboidSurface: {
        const double front = stored(E(a) * b);
        const double side = stored(E(c) * a);
        const double top = stored(E(b) * c);
        return stored(E(stored(E(front) + side + top)) * 2.0);
    }
    case Formula::CuboidVolume:
        return stored(E(a) * b * c);
    }
    return 0.0;
}

}  // namespace lanzhou::numeric::testing
