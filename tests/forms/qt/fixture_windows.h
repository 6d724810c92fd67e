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
inline constexpr WindowRef window{0x52010901, 0x06010901};
inline constexpr UnitId topLeft = 0x16010911;      // definition order: bottomLeft, topRight, bottomRight, topLeft
inline constexpr UnitId topRight = 0x16010912;
inline constexpr UnitId bottomLeft = 0x16010913;
inline constexpr UnitId bottomRight = 0x16010914;
inline constexpr UnitId menuFile = 0x26010921;
inline constexpr UnitId menuOpen = 0x26010922;
inline constexpr UnitId menuSeparator = 0x26010923;
inline constexpr UnitId menuShow = 0x26010924;
inline constexpr UnitId menuHide = 0x26010925;
inline constexpr UnitId menuMore = 0x26010926;  // has a level-2 entry under it
inline constexpr UnitId menuDeep = 0x26010927;
inline constexpr UnitId menuExit = 0x26010928;
inline constexpr UnitId menuHelp = 0x26010929;
inline constexpr UnitId menuAbout = 0x2601092a;
inline constexpr int width = 261, height = 167;
}  // namespace hub

// A panel with one control of each kind and the cases the rules care about.
namespace panel {
inline constexpr WindowRef window{0x52010902, 0x06010902};
inline constexpr UnitId frame = 0x16010931;        // shape box at (-2, -2), in front of everything
inline constexpr UnitId compute = 0x16010932;
inline constexpr UnitId readOnly = 0x16010933;     // edit box, input mode 1
inline constexpr UnitId digits = 0x16010934;       // edit box, input mode 3
inline constexpr UnitId plain = 0x16010935;        // edit box, input mode 0, bound to KeyDown and ContentChanged
inline constexpr UnitId caption = 0x16010936;      // label
inline constexpr UnitId groupBox = 0x16010937;        // group box holding the three radio boxes below
inline constexpr UnitId radioA = 0x16010938;
inline constexpr UnitId radioB = 0x16010939;       // disabled
inline constexpr UnitId radioC = 0x1601093a;
inline constexpr UnitId radioD = 0x1601093b;
inline constexpr UnitId outside = 0x1601093c;     // radio box in the window itself
inline constexpr int width = 320, height = 240;
}  // namespace panel

// Two windows that hand over to each other with a button each.
namespace ping {
inline constexpr WindowRef window{0x52010903, 0x06010903};
inline constexpr UnitId next = 0x16010941;
}  // namespace ping
namespace pong {
inline constexpr WindowRef window{0x52010904, 0x06010904};
inline constexpr UnitId next = 0x16010951;
}  // namespace pong

FormDefinition hubDefinition();
FormDefinition panelDefinition();
FormDefinition pingDefinition();
FormDefinition pongDefinition();

// All four fixtures.
DefinitionStore fixtureStore();

}  // namespace lanzhou::forms::qt::fixtures
