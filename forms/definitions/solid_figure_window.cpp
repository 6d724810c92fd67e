/*
 * Describes the solid-figure calculator, with the same window size and frame layout as the plane
 * one. The cuboid is the one selectable solid, so its radio box binds no click handler and the
 * three inputs for length, width and height start enabled. The goal boxes bind no handler either:
 * the 结果 button raises solidCompute, and 按钮2 raises solidToPlane.
 */
#include "forms/definition_builder.h"
#include "forms/definitions/program_windows.h"
#include "forms/events.h"
#include "forms/handler_ids.h"
#include "forms/units.h"

namespace lanzhou::forms::definitions {

FormDefinition solidFigureWindowDefinition() {
    using namespace units::SolidFigureWindow;
    using Kind = ControlKind;

    FormDefinition form = makeWindow(units::SolidFigureWindow::window, "SolidFigureWindow", "图形（立体）", 371, 197);
    // 体积 and 单选框6 have the same left and top but different parents: within the shape box 分组框1
    // starts at 13 and 分组框2 at 56, so the two rows end up 43 pixels apart. A wrong parent id would
    // stack boxes on each other and mix the two choices, each of which starts with one checked
    // box.
    form.controls = {
        Control(Kind::Button, 按钮2, {288, 8, 72, 24})
            .text("图形（平面）").font(songTi(10)).on(event::Clicked, handlers::solidToPlane),
        Control(Kind::EditBox, 编辑框4, {280, 104, 72, 48}).font(songTi(16)),
        Control(Kind::EditBox, 编辑框3, {184, 112, 64, 40}).font(songTi(16)),
        Control(Kind::EditBox, 编辑框2, {96, 112, 64, 40}).font(songTi(16)),
        Control(Kind::EditBox, 编辑框1, {16, 112, 64, 40}).font(songTi(16)),
        Control(Kind::RadioBox, 体积, {144, 16, 72, 16}, 分组框2).text("体积"),
        // The cuboid is the only solid so far; the two placeholders stay greyed.
        Control(Kind::RadioBox, 单选框6, {144, 16, 56, 16}, 分组框1).text("待添加").disabled(),
        Control(Kind::RadioBox, 面积, {80, 16, 64, 16}, 分组框2).text("面积"),
        Control(Kind::RadioBox, 棱长和, {8, 16, 56, 16}, 分组框2).text("棱长和").set(radio::Checked, true),
        Control(Kind::RadioBox, 单选框2, {80, 16, 64, 16}, 分组框1).text("待添加").disabled(),
        Control(Kind::RadioBox, 长方体, {8, 16, 56, 16}, 分组框1).text("长方体").set(radio::Checked, true),
        Control(Kind::GroupBox, 分组框2, {56, 56, 264, 40}, 外形框1)
            .text("目标").font(songTi(12, bold)),
        Control(Kind::GroupBox, 分组框1, {56, 13, 264, 40}, 外形框1)
            .text("图形").font(songTi(12, bold)),
        Control(Kind::Button, 按钮1, {288, 40, 64, 56})
            .text("结果").font(songTi(16)).on(event::Clicked, handlers::solidCompute),
        Control(Kind::Label, 标签5, {184, 96, 64, 16}).text("高").font(songTi(16)),
        Control(Kind::Label, 标签4, {104, 96, 64, 16}).text("宽").font(songTi(16)),
        Control(Kind::Label, 标签3, {32, 96, 64, 16}).text("长").font(songTi(16)),
        Control(Kind::ShapeBox, 外形框1, {-48, -8, 328, 104}),
    };
    return form;
}

}  // namespace lanzhou::forms::definitions
