#pragma once
// The plane figure calculator as plain functions: the selection table and the
// computation over the three input texts.

#include <array>
#include <optional>
#include <string>

#include "numeric/numeric_text.h"
#include "numeric/outcome.h"

namespace lanzhou::figures {

enum class PlaneFigure { Rectangle, Triangle, Trapezoid, Circle };
enum class PlaneGoal { Perimeter, Area };

// One row of the selection table: what selecting a figure sets in the window.
struct PlaneSelection {
    std::array<std::string, 3> captions;       // of the labels 长, 宽, 无, in that order
    bool thirdInputEnabled = false;            // 编辑框3
    std::optional<std::string> secondInputText;  // "3.14" for the circle: written into 编辑框2 first
    bool perimeterEnabled = true;              // 周长
    PlaneGoal goal = PlaneGoal::Perimeter;     // checked afterwards; the other goal unchecked
    bool operator==(const PlaneSelection&) const = default;
};

PlaneSelection select(PlaneFigure figure);

// figure: the first checked of 长方形, 三角形, 梯形, 圆 (none: Nothing).
// perimeterChecked / areaChecked: the states of 周长 and 面积.
numeric::Outcome computePlane(std::optional<PlaneFigure> figure, bool perimeterChecked, bool areaChecked,
                              numeric::Text first, numeric::Text second, numeric::Text third);

}  // namespace lanzhou::figures
