#pragma once
// Small window definitions for the toolkit's tests, independent of the
// program's ten windows.

#include <string>

#include "forms/definition_store.h"
#include "forms/form_definition.h"

namespace lanzhou::forms::qt::fixtures {

// Handler ids bound by the fixtures; tests register what they need.
inline constexpr const char* hubCreated = "hub.created";
inline constexpr const char* hubTray = "hub.tray";
inline constexpr const char* hubOpen = "hub.open";
inline constexpr const char* hubMenu = "hub.menu";
inline constexpr const char* panelCreated = "panel.created";
inline constexpr const char* panelClicked = "panel.clicked";
inline constexpr const char* panelKey = "panel.key";
inline constexpr const char* panelChanged = "panel.changed";
inline constexpr const char* panelRadio = "panel.radio";
inline constexpr const char* pingNext = "ping.next";
inline constexpr const char* pongNext = "pong.next";

// A hub like the main window: a menu bar, four buttons in a 2 x 2 grid.
namespace hub {
inline constexpr WindowRef window{WindowId{0x52010901}, UnitId{0x06010901}};
// Definition order: bottomLeft, topRight, bottomRight, topLeft.
inline constexpr NamedUnit topLeft{UnitId{0x16010911}, "topLeft"};
inline constexpr NamedUnit topRight{UnitId{0x16010912}, "topRight"};
inline constexpr NamedUnit bottomLeft{UnitId{0x16010913}, "bottomLeft"};
inline constexpr NamedUnit bottomRight{UnitId{0x16010914}, "bottomRight"};
inline constexpr NamedUnit menuFile{UnitId{0x26010921}, "menuFile"};
inline constexpr NamedUnit menuOpen{UnitId{0x26010922}, "menuOpen"};
inline constexpr NamedUnit menuSeparator{UnitId{0x26010923}, "menuSeparator"};
inline constexpr NamedUnit menuShow{UnitId{0x26010924}, "menuShow"};
inline constexpr NamedUnit menuHide{UnitId{0x26010925}, "menuHide"};
inline constexpr NamedUnit menuMore{UnitId{0x26010926}, "menuMore"};  // has a level-2 entry under it
inline constexpr NamedUnit menuDeep{UnitId{0x26010927}, "menuDeep"};
inline constexpr NamedUnit menuExit{UnitId{0x26010928}, "menuExit"};
inline constexpr NamedUnit menuHelp{UnitId{0x26010929}, "menuHelp"};
inline constexpr NamedUnit menuAbout{UnitId{0x2601092a}, "menuAbout"};
inline constexpr int width = 261, height = 167;
}  // namespace hub

// A panel with one control of each kind and the cases the rules care about.
namespace panel {
inline constexpr WindowRef window{WindowId{0x52010902}, UnitId{0x06010902}};
inline constexpr NamedUnit frame{UnitId{0x16010931}, "外形框1"};  // shape box at (-2, -2), in front of everything
inline constexpr NamedUnit compute{UnitId{0x16010932}, "按钮1"};
inline constexpr NamedUnit readOnly{UnitId{0x16010933}, "编辑框4"};  // edit box, input mode 1
inline constexpr NamedUnit digits{UnitId{0x16010934}, "编辑框2"};  // edit box, input mode 3
// Edit box, input mode 0, bound to KeyDown and ContentChanged.
inline constexpr NamedUnit plain{UnitId{0x16010935}, "编辑框1"};
inline constexpr NamedUnit caption{UnitId{0x16010936}, "标签1"};  // label
inline constexpr NamedUnit groupBox{UnitId{0x16010937}, "分组框1"};  // group box holding the three radio boxes below
inline constexpr NamedUnit radioA{UnitId{0x16010938}, "长方形"};
inline constexpr NamedUnit radioB{UnitId{0x16010939}, "三角形"};  // disabled
inline constexpr NamedUnit radioC{UnitId{0x1601093a}, "梯形"};
inline constexpr NamedUnit radioD{UnitId{0x1601093b}, "圆"};
inline constexpr NamedUnit outside{UnitId{0x1601093c}, "单选框1"};  // radio box in the window itself
inline constexpr int width = 320, height = 240;
}  // namespace panel

// Two windows that hand over to each other with a button each.
namespace ping {
inline constexpr WindowRef window{WindowId{0x52010903}, UnitId{0x06010903}};
inline constexpr NamedUnit next{UnitId{0x16010941}, "按钮1"};
}  // namespace ping
namespace pong {
inline constexpr WindowRef window{WindowId{0x52010904}, UnitId{0x06010904}};
inline constexpr NamedUnit next{UnitId{0x16010951}, "按钮1"};
}  // namespace pong

FormDefinition hubDefinition();
FormDefinition panelDefinition();
FormDefinition pingDefinition();
FormDefinition pongDefinition();

// All four fixtures.
DefinitionStore fixtureStore();

}  // namespace lanzhou::forms::qt::fixtures
