/*
 * Assembles the main window as plain data: icon, window events, menu and four buttons. Nothing is
 * shown or run here; menu entries and buttons carry handler ids that are looked up in the
 * HandlerRegistry when an event is raised. The progression and figure tools can each be reached
 * from a menu entry and from a button that share one id, so one handler serves both routes.
 */
#include <string>

#include "forms/definition_builder.h"
#include "forms/definitions/program_windows.h"
#include "forms/events.h"
#include "forms/handler_ids.h"
#include "forms/program_icon.h"
#include "forms/units.h"

namespace lanzhou::forms::definitions {

FormDefinition mainWindowDefinition() {
    using namespace units::MainWindow;
    using Kind = ControlKind;

    FormDefinition form = makeWindow(units::MainWindow::window, "MainWindow", "岚舟数学工具集V1.0", 261, 167);
    // The copy uses the length held by the string_view, so zero bytes inside the icon data
    // survive.
    form.icon = std::string(programIcon());
    form.events = {
        {event::Created, handlers::mainCreated},
        {event::TrayEvent, handlers::mainTray},
    };

    // menuFunctions doubles as the tray's popup menu.
    form.menu = {
        menuItem(menuFunctions, "功能（&G）", 0),
        menuItem(menuProgression, "等差数列求和（&D）", 1, handlers::openProgressionMenu),
        menuItem(menuFigures, "图形（&T）", 1, handlers::openFigureKind),
        menuItem(menuSeparator, "-", 1),
        menuItem(menuShow, "显示（&X）", 1, handlers::showMain),
        menuItem(menuHide, "隐藏（&Y）", 1, handlers::hideMain),
        menuItem(menuExit, "退出（&T）", 1, handlers::exitProgram),
        menuItem(menuHelp, "帮助（&B）", 0),
        menuItem(menuFormula, "等差数列公式（&D）", 1, handlers::openFormula),
        menuItem(menuAbout, "关于（&G）", 1, handlers::openAbout),
    };

    // A two by two grid of 104 x 32 buttons with 16 pixel gaps: 16 + 104 + 16 puts the second
    // column at 136, and 16 + 32 + 16 puts the second row at 64.
    form.controls = {
        Control(Kind::Button, 待添加, {16, 64, 104, 32})
            .text("待添加").font(songTi(21)).on(event::Clicked, handlers::underConstruction),
        Control(Kind::Button, 图形, {136, 16, 104, 32})
            .text("图形计算").font(songTi(21)).on(event::Clicked, handlers::openFigureKind),
        Control(Kind::Button, 待添加1, {136, 64, 104, 32})
            .text("待添加").font(songTi(21)).on(event::Clicked, handlers::underConstruction),
        Control(Kind::Button, 等差数列求和, {16, 16, 104, 32})
            .text("等差数列求和").font(songTi(16)).on(event::Clicked, handlers::openProgressionMenu),
    };
    return form;
}

}  // namespace lanzhou::forms::definitions
