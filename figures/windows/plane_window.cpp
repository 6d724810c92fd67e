// PlaneFigureWindow: the selection step of each figure radio, the computation
// and the switch to the solid calculator.

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "figures/plane_logic.h"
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
namespace plane = forms::units::PlaneFigureWindow;
namespace handlers = forms::handlers;

constexpr forms::WindowRef window = plane::window;

// The figure radios in the order compute tests them.
constexpr std::array<std::pair<UnitId, PlaneFigure>, 4> figureRadios{{
    {plane::长方形, PlaneFigure::Rectangle},
    {plane::三角形, PlaneFigure::Triangle},
    {plane::梯形, PlaneFigure::Trapezoid},
    {plane::圆, PlaneFigure::Circle},
}};

void setContent(WindowToolkit& toolkit, UnitId box, const std::string& text) {
    forms::writeText(toolkit, window, box, forms::edit::Content, text);
}

void setChecked(WindowToolkit& toolkit, UnitId radio, bool checked) {
    forms::writeBool(toolkit, window, radio, forms::radio::Checked, checked);
}

// Applies the figure's row of the selection table, step by step in a fixed
// order. Writing Checked touches only the radio written, so both goals are set.
void applySelection(WindowToolkit& toolkit, const PlaneSelection& row) {
    // Must stay in the order of row.captions, because the loop pairs label and caption by index
    // alone.
    const std::array<UnitId, 3> labels{plane::长, plane::宽, plane::无};
    for (std::size_t i = 0; i < labels.size(); ++i)
        forms::writeText(toolkit, window, labels[i], forms::label::Caption, row.captions[i]);

    // The row says enabled while the property says disabled, hence the negation here and for 周长
    // below.
    forms::writeBool(toolkit, window, plane::编辑框3, forms::prop::Disabled, !row.thirdInputEnabled);

    // A row with a preset text, such as 3.14, writes it to 编辑框2 and leaves that box out of the
    // clearing list, otherwise the preset would be wiped at once. In both branches 编辑框4 is emptied
    // too, so a result computed for the previous figure does not stay beside the new captions.
    if (row.secondInputText) {
        setContent(toolkit, plane::编辑框2, *row.secondInputText);
        for (UnitId box : {plane::编辑框1, plane::编辑框3, plane::编辑框4}) setContent(toolkit, box, "");
    } else {
        for (UnitId box : {plane::编辑框1, plane::编辑框2, plane::编辑框3, plane::编辑框4}) setContent(toolkit, box, "");
    }

    forms::writeBool(toolkit, window, plane::周长, forms::prop::Disabled, !row.perimeterEnabled);

    // Whatever goal was checked before, the row's goal ends up checked and the other unchecked. A
    // row with Area therefore moves the choice away from 周长.
    if (row.goal == PlaneGoal::Perimeter) {
        setChecked(toolkit, plane::周长, true);
        setChecked(toolkit, plane::面积, false);
    } else {
        setChecked(toolkit, plane::面积, true);
        setChecked(toolkit, plane::周长, false);
    }
}

// The figure is captured by value, so the handler stays usable after this function returns. The
// row is fetched by select on each click, not at registration.
forms::Handler selectHandler(PlaneFigure figure) {
    return forms::procedure([figure](WindowToolkit& toolkit) { applySelection(toolkit, select(figure)); });
}

// Gathers the window's state into plain values, leaves the decision and the arithmetic to
// computePlane, and shows the outcome in 编辑框4.
void compute(WindowToolkit& toolkit) {
    std::optional<PlaneFigure> figure;
    // The first checked radio in table order wins. With none checked, figure stays empty and
    // computePlane receives nullopt.
    for (const auto& [radio, candidate] : figureRadios) {
        if (forms::readBool(toolkit, window, radio, forms::radio::Checked)) {
            figure = candidate;
            break;
        }
    }
    // Both goal states are passed on as they are, so how they combine is settled in computePlane
    // and not here.
    const bool perimeter = forms::readBool(toolkit, window, plane::周长, forms::radio::Checked);
    const bool area = forms::readBool(toolkit, window, plane::面积, forms::radio::Checked);
    const std::string first = forms::readText(toolkit, window, plane::编辑框1, forms::edit::Content);
    const std::string second = forms::readText(toolkit, window, plane::编辑框2, forms::edit::Content);
    // Read even when the selected figure has the third box disabled; applySelection has emptied it
    // in that case.
    const std::string third = forms::readText(toolkit, window, plane::编辑框3, forms::edit::Content);

    forms::showOutcome(toolkit, window, plane::编辑框4, computePlane(figure, perimeter, area, first, second, third));
}

}  // namespace

// The four figure entries share applySelection and differ only in the figure bound to them. The
// last entry hands this window over to the solid calculator, so nothing typed here is carried
// across by it.
void registerPlaneHandlers(forms::HandlerRegistry& registry) {
    forms::addHandlers(registry, {
        {handlers::selectRectangle, selectHandler(PlaneFigure::Rectangle)},
        {handlers::selectTriangle, selectHandler(PlaneFigure::Triangle)},
        {handlers::selectTrapezoid, selectHandler(PlaneFigure::Trapezoid)},
        {handlers::selectCircle, selectHandler(PlaneFigure::Circle)},
        {handlers::planeCompute, forms::procedure(compute)},
        {handlers::planeToSolid, handOver(window, forms::units::SolidFigureWindow::window)},
    });
}

}  // namespace lanzhou::figures
