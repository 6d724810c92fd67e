#include "forms/definition_builder.h"
#include "forms/definitions/program_windows.h"
#include "forms/events.h"
#include "forms/handler_ids.h"
#include "forms/units.h"

namespace lanzhou::forms::definitions {

FormDefinition progressionMenuWindowDefinition() {
    using namespace units::ProgressionMenuWindow;
    using Kind = ControlKind;

    FormDefinition form =
        makeWindow(units::ProgressionMenuWindow::window, "ProgressionMenuWindow", "等差数列求和", 229, 163);
    form.events = {{event::Created, handlers::progressionMenuCreated}};
    form.controls = {
        // Wider than the client area: the text fits, the rest is clipped.
        Control(Kind::Label, 标签1, {32, 8, 272, 32}).text("等差数列求和").font(songTi(24)),
        Control(Kind::Button, 求首项, {120, 88, 80, 32})
            .text("求首项").font(songTi(21)).on(event::Clicked, handlers::openFirstTerm),
        Control(Kind::Button, 求和, {16, 88, 80, 32})
            .text("求和").font(songTi(21)).on(event::Clicked, handlers::openSum),
        // The stored caption carries a trailing line break.
        Control(Kind::Button, 求末项, {120, 48, 80, 32})
            .text("求末项\r\n").font(songTi(21)).on(event::Clicked, handlers::openLastTerm),
        // There is no calculator for the number of terms: this opens the first-term one.
        Control(Kind::Button, 求项数, {16, 48, 80, 32})
            .text("求项数").font(songTi(21)).on(event::Clicked, handlers::openFirstTerm),
    };
    return form;
}

}  // namespace lanzhou::forms::definitions
