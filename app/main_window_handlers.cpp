#include <optional>

#include "app/shell_handlers.h"
#include "app/tray_handlers.h"
#include "forms/handler_ids.h"
#include "forms/program_icon.h"
#include "forms/properties.h"
#include "forms/settings.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"

namespace lanzhou::app {

namespace {

using forms::EventContext;
using forms::WindowRef;
using forms::WindowToolkit;
namespace ids = forms::handlers;
namespace main_window = forms::units::MainWindow;

constexpr int silverStyle = 3;

// Runs before the window is first shown, so the pair starts in the row of a
// shown window.
void created(WindowToolkit& toolkit) {
    toolkit.setVisualStyle(silverStyle);
    toolkit.setTrayIcon(main_window::window, forms::programIcon(), trayTooltip);
    forms::writeBool(toolkit, main_window::window, main_window::menuShow, forms::menu::Visible, false);
}

// Removing the icon first leaves no icon behind however the destruction goes.
void exitProgram(WindowToolkit& toolkit) {
    toolkit.setTrayIcon(main_window::window, std::nullopt, "");
    toolkit.destroyWindow(main_window::window);
}

// Wraps a procedure as a handler; only KeyDown handlers return a value.
template <typename Procedure>
forms::Handler handler(Procedure procedure) {
    return [procedure](WindowToolkit& toolkit, const EventContext&) -> std::optional<bool> {
        procedure(toolkit);
        return std::nullopt;
    };
}

// Each open command is one modal load; it returns when that window is gone.
forms::Handler opener(WindowRef target) {
    return handler([target](WindowToolkit& toolkit) { toolkit.loadWindow(target); });
}

}  // namespace

std::string underConstructionMessage() {
    return "制作中，有建议者请发送到我的邮箱（" + std::string(forms::settings::contactAddress) + "）";
}

void registerShellHandlers(forms::HandlerRegistry& registry) {
    registry.add(ids::mainCreated, handler(created));
    registry.add(ids::openProgressionMenu, opener(forms::units::ProgressionMenuWindow::window));
    registry.add(ids::openFigureKind, opener(forms::units::FigureKindWindow::window));
    registry.add(ids::openFormula, opener(forms::units::FormulaWindow::window));
    registry.add(ids::openAbout, opener(forms::units::AboutWindow::window));
    registry.add(ids::underConstruction,
                 handler([](WindowToolkit& toolkit) { toolkit.messageBox(underConstructionMessage()); }));
    registry.add(ids::exitProgram, handler(exitProgram));
    registerTrayHandlers(registry);
}

}  // namespace lanzhou::app
