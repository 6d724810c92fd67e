#include "figures/windows/figure_windows.h"

#include "figures/windows/figure_handlers.h"
#include "forms/handler_ids.h"
#include "forms/handler_support.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"

namespace lanzhou::figures {

// The handler touches neither window afterwards: `current` is gone before
// `next` is created.
forms::Handler handOver(forms::WindowRef current, forms::WindowRef next) {
    return forms::procedure([current, next](forms::WindowToolkit& toolkit) { toolkit.replaceWindow(current, next); });
}

void registerWindowHandlers(forms::HandlerRegistry& registry) {
    namespace units = forms::units;
    namespace handlers = forms::handlers;

    registerPlaneHandlers(registry);
    registerSolidHandlers(registry);
    // The chooser's radio states are never read: a click is the choice.
    forms::addHandlers(registry, {
        {handlers::choosePlane, handOver(units::FigureKindWindow::window, units::PlaneFigureWindow::window)},
        {handlers::chooseSolid, handOver(units::FigureKindWindow::window, units::SolidFigureWindow::window)},
    });
}

}  // namespace lanzhou::figures
