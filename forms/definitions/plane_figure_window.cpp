/*
 * Describes the plane-figure calculator as data: one radio group picks the figure, another the
 * goal, and the 结果 button binds planeCompute. Each figure box binds its own select handler, while
 * the goal boxes bind none. No window event is bound here, so the starting state is what the
 * controls store: rectangle and perimeter checked, third input disabled. These have to agree with
 * each other.
 */
#include "forms/definition_builder.h"
#include "forms/definitions/program_windows.h"
#include "forms/events.h"
#include "forms/handler_ids.h"
#include "forms/units.h"

namespace lanzhou::forms::definitions {

FormDefinition planeFigureWindowDefinition() {
    using namespace units::PlaneFigureWindow;
    using Kind = ControlKind;

    FormDefinition form = makeWindow(units::PlaneFigureWindow::window, "PlaneFigureWindow", "图形（平面）", 371, 197);
    // Positions are relative to the parent, which is named by id and may stand later in the list.
    // The 长方形 box at (8, 16) lies in a group at (56, 13) inside the shape box at (-48, -8), so in
    // the client area it lands at 8 + 56 - 48 = 16 across and 16 + 13 - 8 = 21 down. Moving the
    // shape box therefore shifts both groups and their radio boxes with it.
    form.controls = {
        Control(Kind::RadioBox, 圆, {195, 16, 56, 16}, 分组框1)
            .text("圆").on(event::Clicked, handlers::selectCircle),
        Control(Kind::Button, 按钮2, {288, 8, 72, 24})
            .text("图形（立体）").font(songTi(10)).on(event::Clicked, handlers::planeToSolid),
        Control(Kind::EditBox, 编辑框4, {280, 104, 72, 48}).font(songTi(16)),
        // The third input is needed by the trapezoid only, which enables it.
        Control(Kind::EditBox, 编辑框3, {184, 112, 64, 40}).font(songTi(16)).disabled(),
        Control(Kind::EditBox, 编辑框2, {96, 112, 64, 40}).font(songTi(16)),
        Control(Kind::EditBox, 编辑框1, {16, 112, 64, 40}).font(songTi(16)),
        // A greyed third goal that nothing ever enables.
        Control(Kind::RadioBox, 无选项, {144, 16, 72, 16}, 分组框2).text("无选项").disabled(),
        Control(Kind::RadioBox, 梯形, {145, 16, 56, 16}, 分组框1)
            .text("梯形").on(event::Clicked, handlers::selectTrapezoid),
        Control(Kind::RadioBox, 面积, {80, 16, 64, 16}, 分组框2).text("面积"),
        Control(Kind::RadioBox, 周长, {8, 16, 56, 16}, 分组框2).text("周长").set(radio::Checked, true),
        Control(Kind::RadioBox, 三角形, {80, 16, 64, 16}, 分组框1)
            .text("三角形").on(event::Clicked, handlers::selectTriangle),
        Control(Kind::RadioBox, 长方形, {8, 16, 56, 16}, 分组框1)
            .text("长方形").set(radio::Checked, true).on(event::Clicked, handlers::selectRectangle),
        Control(Kind::GroupBox, 分组框2, {56, 56, 264, 40}, 外形框1)
            .text("目标").font(songTi(12, bold)),
        Control(Kind::GroupBox, 分组框1, {56, 13, 264, 40}, 外形框1)
            .text("图形").font(songTi(12, bold)),
        Control(Kind::Button, 按钮1, {288, 40, 64, 56})
            .text("结果").font(songTi(16)).on(event::Clicked, handlers::planeCompute),
        Control(Kind::Label, 无, {184, 96, 64, 16}).text("无").font(songTi(16)),
        Control(Kind::Label, 宽, {104, 96, 64, 16}).text("宽").font(songTi(16)),
        Control(Kind::Label, 长, {32, 96, 64, 16}).text("长").font(songTi(16)),
        // Starts above and left of the client area, so only its right and
        // bottom edges show, framing the two groups.
        Control(Kind::ShapeBox, 外形框1, {-48, -8, 328, 104}),
    };
    return form;
}

}  // namespace lanzhou::forms::definitions
