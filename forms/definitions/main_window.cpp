#include <string>

#include "forms/definitions/control_builder.h"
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
    form.icon = std::string(programIcon());
    form.events = {
        {event::Created, handlers::mainCreated},
        {event::TrayEvent, handlers::mainTray},
    };

    auto item = [](UnitId id, std::string name, std::string caption, int level, std::string clicked) {
        MenuItemDef def;
        def.id = id;
        def.name = std::move(name);
        def.caption = std::move(caption);
        def.level = level;
        def.clickedHandler = std::move(clicked);
        return def;
    };
    // menuFunctions doubles as the tray's popup menu.
    form.menu = {
        item(menuFunctions, "menuFunctions", "功能（&G）", 0, ""),
        item(menuProgression, "menuProgression", "等差数列求和（&D）", 1, handlers::openProgressionMenu),
        item(menuFigures, "menuFigures", "图形（&T）", 1, handlers::openFigureKind),
        item(menuSeparator, "menuSeparator", "-", 1, ""),
        item(menuShow, "menuShow", "显示（&X）", 1, handlers::showMain),
        item(menuHide, "menuHide", "隐藏（&Y）", 1, handlers::hideMain),
        item(menuExit, "menuExit", "退出（&T）", 1, handlers::exitProgram),
        item(menuHelp, "menuHelp", "帮助（&B）", 0, ""),
        item(menuFormula, "menuFormula", "等差数列公式（&D）", 1, handlers::openFormula),
        item(menuAbout, "menuAbout", "关于（&G）", 1, handlers::openAbout),
    };

    form.controls = {
        Control(Kind::Button, 待添加, "待添加", {16, 64, 104, 32})
            .text("待添加").font(songTi(21)).on(event::Clicked, handlers::underConstruction),
        Control(Kind::Button, 图形, "图形", {136, 16, 104, 32})
            .text("图形计算").font(songTi(21)).on(event::Clicked, handlers::openFigureKind),
        Control(Kind::Button, 待添加1, "待添加1", {136, 64, 104, 32})
            .text("待添加").font(songTi(21)).on(event::Clicked, handlers::underConstruction),
        Control(Kind::Button, 等差数列求和, "等差数列求和", {16, 16, 104, 32})
            .text("等差数列求和").font(songTi(16)).on(event::Clicked, handlers::openProgressionMenu),
    };
    return form;
}

}  // namespace lanzhou::forms::definitions
