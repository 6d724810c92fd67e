#include <optional>

#include "app/shell_handlers.h"
#include "app/tray_handlers.h"
#include "forms/handler_ids.h"
#include "forms/handler_support.h"
#include "forms/program_icon.h"
#include "forms/properties.h"
#include "forms/settings.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"

namespace lanzhou::app {

namespace {

using forms::WindowToolkit;
namespace ids = forms::handlers;
namespace main_window = forms::units::MainWindow;

// Runs before the window is first shown, so the pair starts in the row of a
// shown window.
void created(WindowToolkit& toolkit) {
    toolkit.setVisualStyle(forms::silverStyle);
    toolkit.setTrayIcon(main_window::window, forms::programIcon(), trayTooltip);
    forms::writeBool(toolkit, main_window::window, main_window::menuShow, forms::menu::Visible, false);
}

// Removing the icon first leaves no icon behind however the destruction goes.
void exitProgram(WindowToolkit& toolkit) {
    toolkit.setTrayIcon(main_window::window, std::nullopt, "");
    toolkit.destroyWindow(main_window::window);
}

}  // namespace

std::string underConstructionMessage() {
    return "制作中，有建议者请发送到我的邮箱（" + std::string(forms::settings::contactAddress) + "）";
}

// Each open command is one modal load; it returns when that window is gone.
void registerShellHandlers(forms::HandlerRegistry& registry) {
    namespace units = forms::units;
    forms::addHandlers(registry, {
        {ids::mainCreated, forms::procedure(created)},
        {ids::openProgressionMenu, forms::opener(units::ProgressionMenuWindow::window)},
        {ids::openFigureKind, forms::opener(units::FigureKindWindow::window)},
        {ids::openFormula, forms::opener(units::FormulaWindow::window)},
        {ids::openAbout, forms::opener(units::AboutWindow::window)},
        {ids::underConstruction,
         forms::procedure([](WindowToolkit& toolkit) { toolkit.messageBox(underConstructionMessage()); })},
        {ids::exitProgram, forms::procedure(exitProgram)},
    });
    registerTrayHandlers(registry);
}

}  // namespace lanzhou::app
