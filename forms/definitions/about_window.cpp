#include <string>
#include <string_view>

#include "forms/definition_builder.h"
#include "forms/definitions/program_windows.h"
#include "forms/events.h"
#include "forms/handler_ids.h"
#include "forms/settings.h"
#include "forms/units.h"

namespace lanzhou::forms::definitions {

namespace {

// The first `count` UTF-8 code points of `text` (all of it when shorter).
std::string_view leadingCodePoints(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        bool startsCodePoint = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (startsCodePoint && seen++ == count) break;
    }
    return text.substr(0, end);
}

// Line 4 shows the address's first eight characters and seven spaces; the
// read-only edit box with the full address is placed in front of that stretch.
std::string creditText() {
    const std::string lines[] = {
        "制作人：远帆",
        "",
        "",
        "制作人邮箱：" + std::string(leadingCodePoints(settings::contactAddress, 8)) + "       （欢迎给我反馈意见）",
        "",
        "",
        "版本1.0",
        "",
        "",
        "本程序使用C++与Qt编写。",
    };
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace

FormDefinition aboutWindowDefinition() {
    using namespace units::AboutWindow;
    using Kind = ControlKind;

    FormDefinition form = makeWindow(units::AboutWindow::window, "AboutWindow", "关于：岚舟数学工具集V1.0\r\n", 329, 228);
    form.events = {{event::Created, handlers::aboutCreated}};
    form.controls = {
        Control(Kind::EditBox, 编辑框1, {96, 48, 112, 24}, 外形框1)
            .text(std::string(settings::contactAddress)).set(edit::InputMode, edit::InputReadOnly),
        Control(Kind::Label, 标签1, {16, 8, 264, 160}, 外形框1)
            .text(creditText()).font(songTi(14)).set(label::WordWrap, true),
        Control(Kind::ShapeBox, 外形框1, {16, 8, 296, 176}),
    };
    return form;
}

}  // namespace lanzhou::forms::definitions
