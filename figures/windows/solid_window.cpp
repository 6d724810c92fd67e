// SolidFigureWindow: the computation and the switch to the plane calculator.
// The goal radios have no handlers, so choosing a goal keeps the typed values;
// the two "待添加" radios are never read.

#include <optional>
#include <string>

#include "figures/solid_logic.h"
#include "figures/windows/figure_handlers.h"
#include "forms/handler_ids.h"
#include "forms/handler_support.h"
#include "forms/properties.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"

namespace lanzhou::figures {

namespace {

using forms::UnitId;
using forms::WindowToolkit;
namespace solid = forms::units::SolidFigureWindow;

constexpr forms::WindowRef window = solid::window;

bool isChecked(WindowToolkit& toolkit, UnitId radio) {
    return forms::readBool(toolkit, window, radio, forms::radio::Checked);
}

// The first goal whose radio is checked together with the cuboid's.
std::optional<SolidGoal> checkedGoal(WindowToolkit& toolkit) {
    if (isChecked(toolkit, solid::长方体) && isChecked(toolkit, solid::棱长和)) return SolidGoal::EdgeSum;
    if (isChecked(toolkit, solid::长方体) && isChecked(toolkit, solid::面积)) return SolidGoal::SurfaceArea;
    if (isChecked(toolkit, solid::长方体) && isChecked(toolkit, solid::体积)) return SolidGoal::Volume;
    return std::nullopt;
}

void compute(WindowToolkit& toolkit) {
    const std::optional<SolidGoal> goal = checkedGoal(toolkit);
    const std::string length = forms::readText(toolkit, window, solid::编辑框1, forms::edit::Content);
    const std::string width = forms::readText(toolkit, window, solid::编辑框2, forms::edit::Content);
    const std::string height = forms::readText(toolkit, window, solid::编辑框3, forms::edit::Content);

    forms::showOutcome(toolkit, window, solid::编辑框4, computeSolid(goal, length, width, height));
}

}  // namespace

void registerSolidHandlers(forms::HandlerRegistry& registry) {
    forms::addHandlers(registry, {
        {forms::handlers::solidCompute, forms::procedure(compute)},
        {forms::handlers::solidToPlane, handOver(window, forms::units::PlaneFigureWindow::window)},
    });
}

}  // namespace lanzhou::figures
