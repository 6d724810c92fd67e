/*
 * Builds the window definitions that the toolkit's tests load and gathers them in one store. Each
 * definition starts from makeWindow, has its events, menu and controls filled in, and is returned
 * by value. Controls and menu entries name their handlers only by id, so a test sees an event by
 * registering a handler under that id. The order of a control list matters: tests derive the tab
 * order from it, last entry first.
 */
#include "tests/forms/qt/fixture_windows.h"

#include "forms/definition_builder.h"
#include "forms/events.h"
#include "forms/properties.h"

namespace lanzhou::forms::qt::fixtures {

namespace {

using Kind = ControlKind;

// Returns the Control itself, so a caller can chain more onto it, as the panel does to bind
// KeyDown on its compute button.
Control button(NamedUnit unit, int left, int top, std::string caption, std::string handler) {
    return Control(Kind::Button, unit, {left, top, 104, 32})
        .text(std::move(caption))
        .font(songTi(16))
        .on(event::Clicked, std::move(handler));
}

}  // namespace

FormDefinition hubDefinition() {
    using namespace hub;
    FormDefinition form = makeWindow(hub::window, "HubWindow", "枢纽", hub::width, hub::height);
    form.events = {{event::Created, hubCreated}, {event::TrayEvent, hubTray}};
    // The number after each caption is the entry's level, and an entry belongs to the nearest
    // earlier one of a lower level: menuDeep at 2 sits under menuMore at 1, which sits under
    // menuFile at 0. Moving a line can therefore change its parent.
    form.menu = {
        menuItem(menuFile, "功能（&G）", 0),
        menuItem(menuOpen, "打开（&D）", 1, hubMenu),
        menuItem(menuSeparator, "-", 1),
        menuItem(menuShow, "显示（&X）", 1, hubMenu),
        menuItem(menuHide, "隐藏（&Y）", 1, hubMenu),
        menuItem(menuMore, "更多", 1),
        menuItem(menuDeep, "深处", 2, hubMenu),
        menuItem(menuExit, "退出（&T）", 1, hubMenu),
        menuItem(menuHelp, "帮助（&B）", 0),
        menuItem(menuAbout, "关于（&G）", 1, hubMenu),
    };
    // Listed neither by row nor by column, so that tab order cannot be mistaken for screen
    // position. Reversed, the list gives topLeft, bottomRight, topRight, bottomLeft, which the Tab
    // test spells out.
    form.controls = {
        button(bottomLeft, 16, 64, "待添加", hubOpen),
        button(topRight, 136, 16, "图形计算", hubOpen),
        button(bottomRight, 136, 64, "待添加", hubOpen),
        button(topLeft, 16, 16, "等差数列求和", hubOpen),
    };
    return form;
}

FormDefinition panelDefinition() {
    using namespace panel;
    FormDefinition form = makeWindow(panel::window, "PanelWindow", "面板", panel::width, panel::height);
    form.events = {{event::Created, panelCreated}};
    // Passing groupBox as the parent makes the four boxes one set for arrow keys and marks; the
    // box named outside has no such parent and stays apart.
    auto radioBox = [](NamedUnit unit, int top, std::string caption) {
        return Control(Kind::RadioBox, unit, {10, top, 120, 20}, groupBox)
            .text(std::move(caption))
            .on(event::Clicked, panelRadio);
    };
    // Front to back; the radio boxes come before their group box, as a
    // container may come later in the list than what it holds.
    form.controls = {
        Control(Kind::ShapeBox, frame, {-2, -2, 100, 60}),
        button(compute, 200, 150, "计算结果很长的按钮标题", panelClicked).on(event::KeyDown, panelKey),
        Control(Kind::EditBox, readOnly, {200, 110, 100, 22}).set(edit::InputMode, edit::InputReadOnly).text("结果"),
        Control(Kind::EditBox, digits, {200, 80, 100, 22})
            .set(edit::InputMode, edit::InputDigitsAndMinus)
            .on(event::KeyDown, panelKey)
            .on(event::ContentChanged, panelChanged),
        Control(Kind::EditBox, plain, {200, 50, 100, 22})
            .text("初始")
            .set(edit::Alignment, 2)
            .on(event::KeyDown, panelKey)
            .on(event::ContentChanged, panelChanged),
        radioBox(radioA, 20, "长方形"),
        radioBox(radioB, 42, "三角形").disabled(),
        radioBox(radioC, 64, "梯形"),
        radioBox(radioD, 86, "圆"),
        Control(Kind::Label, caption, {10, 70, 150, 40})
            .text("第一行\r\n第二行")
            .set(label::WordWrap, true)
            .font(songTi(12, bold)),
        Control(Kind::GroupBox, groupBox, {10, 110, 150, 110}).text("形状"),
        Control(Kind::RadioBox, outside, {200, 20, 100, 20}).text("独立").on(event::Clicked, panelRadio),
    };
    return form;
}

FormDefinition pingDefinition() {
    FormDefinition form = makeWindow(ping::window, "PingWindow", "甲", 200, 120);
    form.controls = {button(ping::next, 20, 20, "换乙", pingNext)};
    return form;
}

FormDefinition pongDefinition() {
    FormDefinition form = makeWindow(pong::window, "PongWindow", "乙", 220, 130);
    form.controls = {button(pong::next, 20, 20, "换甲", pongNext)};
    return form;
}

// Builds fresh definitions on each call, so a test may alter its copy without affecting another.
DefinitionStore fixtureStore() {
    return DefinitionStore({hubDefinition(), panelDefinition(), pingDefinition(), pongDefinition()});
}

}  // namespace lanzhou::forms::qt::fixtures
