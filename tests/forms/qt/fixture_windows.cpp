#include "tests/forms/qt/fixture_windows.h"

#include "forms/events.h"
#include "forms/properties.h"

namespace lanzhou::forms::qt::fixtures {

namespace {

FormDefinition makeForm(WindowRef ref, std::string name, std::string caption, int width, int height) {
    FormDefinition form;
    form.id = ref.window;
    form.unit = ref.unit;
    form.name = std::move(name);
    form.caption = std::move(caption);
    form.width = width;
    form.height = height;
    return form;
}

ControlDef control(ControlKind kind, UnitId id, std::string name, int left, int top, int width, int height) {
    ControlDef def;
    def.id = id;
    def.kind = kind;
    def.name = std::move(name);
    def.left = left;
    def.top = top;
    def.width = width;
    def.height = height;
    def.tabStop = kind == ControlKind::EditBox || kind == ControlKind::Button || kind == ControlKind::RadioBox;
    return def;
}

MenuItemDef item(UnitId id, std::string name, std::string caption, int level, std::string handler = {}) {
    MenuItemDef def;
    def.id = id;
    def.name = std::move(name);
    def.caption = std::move(caption);
    def.level = level;
    def.clickedHandler = std::move(handler);
    return def;
}

ControlDef button(UnitId id, std::string name, int left, int top, std::string caption, std::string handler) {
    ControlDef def = control(ControlKind::Button, id, std::move(name), left, top, 104, 32);
    def.properties = {{button::Caption, std::move(caption)}};
    def.font = Font{"宋体", 16};
    def.events = {{event::Clicked, std::move(handler)}};
    return def;
}

}  // namespace

FormDefinition hubDefinition() {
    using namespace hub;
    FormDefinition form = makeForm(hub::window, "HubWindow", "枢纽", hub::width, hub::height);
    form.events = {{event::Created, hubCreated}, {event::TrayEvent, hubTray}};
    form.menu = {
        item(menuFile, "menuFile", "功能（&G）", 0),
        item(menuOpen, "menuOpen", "打开（&D）", 1, hubMenu),
        item(menuSeparator, "menuSeparator", "-", 1),
        item(menuShow, "menuShow", "显示（&X）", 1, hubMenu),
        item(menuHide, "menuHide", "隐藏（&Y）", 1, hubMenu),
        item(menuMore, "menuMore", "更多", 1),
        item(menuDeep, "menuDeep", "深处", 2, hubMenu),
        item(menuExit, "menuExit", "退出（&T）", 1, hubMenu),
        item(menuHelp, "menuHelp", "帮助（&B）", 0),
        item(menuAbout, "menuAbout", "关于（&G）", 1, hubMenu),
    };
    form.controls = {
        button(bottomLeft, "bottomLeft", 16, 64, "待添加", hubOpen),
        button(topRight, "topRight", 136, 16, "图形计算", hubOpen),
        button(bottomRight, "bottomRight", 136, 64, "待添加", hubOpen),
        button(topLeft, "topLeft", 16, 16, "等差数列求和", hubOpen),
    };
    return form;
}

FormDefinition panelDefinition() {
    using namespace panel;
    FormDefinition form = makeForm(panel::window, "PanelWindow", "面板", panel::width, panel::height);
    form.events = {{event::Created, panelCreated}};

    ControlDef shapeBox = control(ControlKind::ShapeBox, frame, "外形框1", -2, -2, 100, 60);
    ControlDef push = button(compute, "按钮1", 200, 150, "计算结果很长的按钮标题", panelClicked);
    push.events.push_back({event::KeyDown, panelKey});
    ControlDef fixed = control(ControlKind::EditBox, readOnly, "编辑框4", 200, 110, 100, 22);
    fixed.properties = {{edit::InputMode, edit::InputReadOnly}, {edit::Content, std::string("结果")}};
    ControlDef numbers = control(ControlKind::EditBox, digits, "编辑框2", 200, 80, 100, 22);
    numbers.properties = {{edit::InputMode, edit::InputDigitsAndMinus}};
    numbers.events = {{event::KeyDown, panelKey}, {event::ContentChanged, panelChanged}};
    ControlDef text = control(ControlKind::EditBox, plain, "编辑框1", 200, 50, 100, 22);
    text.properties = {{edit::Content, std::string("初始")}, {edit::Alignment, 2}};
    text.events = {{event::KeyDown, panelKey}, {event::ContentChanged, panelChanged}};
    ControlDef words = control(ControlKind::Label, caption, "标签1", 10, 70, 150, 40);
    words.properties = {{label::Caption, std::string("第一行\r\n第二行")}, {label::WordWrap, true}};
    words.font = Font{"宋体", 12, 700};
    ControlDef box = control(ControlKind::GroupBox, groupBox, "分组框1", 10, 110, 150, 110);
    box.properties = {{group::Caption, std::string("形状")}};
    auto radio = [](UnitId id, std::string name, int top, std::string caption) {
        ControlDef def = control(ControlKind::RadioBox, id, std::move(name), 10, top, 120, 20);
        def.parent = groupBox;
        def.properties = {{radio::Caption, std::move(caption)}};
        def.events = {{event::Clicked, panelRadio}};
        return def;
    };
    ControlDef a = radio(radioA, "长方形", 20, "长方形");
    ControlDef b = radio(radioB, "三角形", 42, "三角形");
    b.disabled = true;
    ControlDef c = radio(radioC, "梯形", 64, "梯形");
    ControlDef d = radio(radioD, "圆", 86, "圆");
    ControlDef alone = control(ControlKind::RadioBox, outside, "单选框1", 200, 20, 100, 20);
    alone.properties = {{radio::Caption, std::string("独立")}};
    alone.events = {{event::Clicked, panelRadio}};
    // Front to back; the radio boxes come before their group box, as a
    // container may come later in the list than what it holds.
    form.controls = {shapeBox, push, fixed, numbers, text, a, b, c, d, words, box, alone};
    return form;
}

FormDefinition pingDefinition() {
    FormDefinition form = makeForm(ping::window, "PingWindow", "甲", 200, 120);
    form.controls = {button(ping::next, "按钮1", 20, 20, "换乙", pingNext)};
    return form;
}

FormDefinition pongDefinition() {
    FormDefinition form = makeForm(pong::window, "PongWindow", "乙", 220, 130);
    form.controls = {button(pong::next, "按钮1", 20, 20, "换甲", pongNext)};
    return form;
}

DefinitionStore fixtureStore() {
    return DefinitionStore({hubDefinition(), panelDefinition(), pingDefinition(), pongDefinition()});
}

}  // namespace lanzhou::forms::qt::fixtures
