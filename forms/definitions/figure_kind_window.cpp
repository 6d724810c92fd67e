/*
 * Describes a small window in which a click on either of two radio boxes runs its handler
 * directly, with no confirming button.
 */
#include "forms/definition_builder.h"
#include "forms/definitions/program_windows.h"
#include "forms/events.h"
#include "forms/handler_ids.h"
#include "forms/units.h"

namespace lanzhou::forms::definitions {

FormDefinition figureKindWindowDefinition() {
    using namespace units::FigureKindWindow;
    using Kind = ControlKind;

    // The question is the title; neither radio box starts checked.
    FormDefinition form =
        makeWindow(units::FigureKindWindow::window, "FigureKindWindow", "请选择你想计算的图形类别。", 224, 99);
    // Listed right to left on screen. Neither row sets a tab number, so they tie and tabOrder
    // reverses them: 单选框1 on the left comes first.
    form.controls = {
        Control(Kind::RadioBox, 单选框2, {112, 16, 88, 40})
            .text("平面").font(songTi(16)).on(event::Clicked, handlers::choosePlane),
        Control(Kind::RadioBox, 单选框1, {16, 16, 88, 40})
            .text("立体").font(songTi(16)).on(event::Clicked, handlers::chooseSolid),
    };
    return form;
}

}  // namespace lanzhou::forms::definitions
