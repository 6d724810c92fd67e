/*
 * Lays out three labelled inputs above a button and a result box. The button's click runs the
 * compute handler, while the three inputs share one key-down handler.
 */
#include "forms/definition_builder.h"
#include "forms/definitions/program_windows.h"
#include "forms/events.h"
#include "forms/handler_ids.h"
#include "forms/units.h"

namespace lanzhou::forms::definitions {

FormDefinition firstTermWindowDefinition() {
    using namespace units::FirstTermWindow;
    using Kind = ControlKind;
    // Shared by the result box and the three inputs, so all four edit boxes have the same input
    // mode.
    constexpr int digits = edit::InputDigitsAndMinus;

    FormDefinition form = makeWindow(units::FirstTermWindow::window, "FirstTermWindow", "求首项", 236, 185);
    // Row order matters, as no row sets a tab number and ties are reversed: Tab visits 编辑框3, 编辑框2,
    // 编辑框1 from left to right, then 编辑框4 and the button. The labels are not tab stops.
    form.controls = {
        Control(Kind::Button, 按钮1, {16, 96, 64, 48})
            .text("结果").font(songTi(19)).on(event::Clicked, handlers::firstTermCompute),
        // Unlike its two siblings, this result box keeps the default font.
        Control(Kind::EditBox, 编辑框4, {96, 96, 112, 48}).set(edit::InputMode, digits),
        Control(Kind::Label, 标签3, {24, 0, 56, 32}).text("末项"),
        Control(Kind::Label, 标签1, {88, 0, 48, 32}).text("项数"),
        Control(Kind::Label, 标签2, {168, 0, 48, 32}).text("公差"),
        Control(Kind::EditBox, 编辑框1, {160, 40, 56, 40})
            .font(songTi(14)).set(edit::InputMode, digits).on(event::KeyDown, handlers::firstTermKeyDown),
        Control(Kind::EditBox, 编辑框2, {88, 40, 56, 40})
            .font(songTi(14)).set(edit::InputMode, digits).on(event::KeyDown, handlers::firstTermKeyDown),
        Control(Kind::EditBox, 编辑框3, {16, 40, 56, 40})
            .font(songTi(14)).set(edit::InputMode, digits).on(event::KeyDown, handlers::firstTermKeyDown),
    };
    return form;
}

}  // namespace lanzhou::forms::definitions
