#include <string>

#include "forms/definition_builder.h"
#include "forms/definitions/program_windows.h"
#include "forms/events.h"
#include "forms/handler_ids.h"
#include "forms/settings.h"
#include "forms/units.h"

namespace lanzhou::forms::definitions {

namespace {

// Leading spaces are spelled out: \u3000 is the ideographic (full-width)
// space, the others are ASCII. The label's eighth line, four spaces, is the
// last that fits; the link box covers its lower part.
std::string formulaText() {
    const char* const lines[] = {
        "等差数列公式：",
        "\u3000   和=（首项+末项）*项数/2",
        "     末项＝首项+（项数-1）*公差",
        "\u3000\u3000 项数＝（末项－首项）/公差+1",
        "\u3000\u3000 首项＝末项－（项数-1）*公差",
        "",
        "相关链接：",
        "    ",
    };
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

}  // namespace

FormDefinition formulaWindowDefinition() {
    using namespace units::FormulaWindow;
    using Kind = ControlKind;

    FormDefinition form = makeWindow(units::FormulaWindow::window, "FormulaWindow", "等差数列公式", 380, 250);
    form.events = {{event::Created, handlers::formulaCreated}};
    form.controls = {
        Control(Kind::EditBox, 编辑框1, {8, 112, 304, 32}, 外形框1)
            .text(" " + std::string(settings::referenceLink))
            .set(edit::InputMode, edit::InputReadOnly)
            .on(event::ContentChanged, handlers::formulaLinkChanged),
        Control(Kind::Label, 标签1, {8, 8, 296, 112}, 外形框1)
            .text(formulaText()).font(songTi(14)).set(label::WordWrap, true),
        Control(Kind::ShapeBox, 外形框1, {24, 24, 320, 168}),
    };
    return form;
}

}  // namespace lanzhou::forms::definitions
