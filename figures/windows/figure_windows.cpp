#include "figures/windows/figure_windows.h"

#include <optional>

#include "figures/windows/figure_handlers.h"
#include "forms/handler_ids.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"

namespace lanzhou::figures {

forms::Handler handOver(forms::WindowRef current, forms::WindowRef next) {
    return [current, next](forms::WindowToolkit& toolkit, const forms::EventContext&) -> std::optional<bool> {
        // The handler touches neither window afterwards: `current` is gone
        // before `next` is created.
        toolkit.replaceWindow(current, next);
        return std::nullopt;
    };
}

void registerWindowHandlers(forms::HandlerRegistry& registry) {
    namespace units = forms::units;
    namespace handlers = forms::handlers;

    registerPlaneHandlers(registry);
    registerSolidHandlers(registry);

    // The chooser's radio states are never read: a click is the choice.
    registry.add(handlers::choosePlane, handOver(units::FigureKindWindow::window, units::PlaneFigureWindow::window));
    registry.add(handlers::chooseSolid, handOver(units::FigureKindWindow::window, units::SolidFigureWindow::window));
}

}  // namespace lanzhou::figures
