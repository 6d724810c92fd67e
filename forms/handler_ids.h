/*
 * Gives handler ids named constants, shared by the definitions that bind them and the subsystems
 * that register them. The registry compares the whole string, so both sides must use the same
 * constant; a misspelt constant stops the build, where a misspelt literal would leave the event
 * unbound. Two constants must not hold the same text, since the later registration would replace
 * the earlier handler.
 */
#pragma once
// The handler ids that the window definitions bind. Each subsystem registers
// the handlers it owns under these ids at start-up.

namespace lanzhou::forms::handlers {

// Main window and tray.
inline constexpr const char* mainCreated = "main.created";
inline constexpr const char* mainTray = "main.tray";
inline constexpr const char* openProgressionMenu = "main.openProgressionMenu";
inline constexpr const char* openFigureKind = "main.openFigureKind";
inline constexpr const char* openFormula = "main.openFormula";
inline constexpr const char* openAbout = "main.openAbout";
inline constexpr const char* showMain = "main.show";
inline constexpr const char* hideMain = "main.hide";
inline constexpr const char* exitProgram = "main.exit";
// Bound by both 待添加 buttons of the main window.
inline constexpr const char* underConstruction = "main.underConstruction";

// Progression tools.
inline constexpr const char* sumCompute = "sum.compute";
inline constexpr const char* sumKeyDown = "sum.keyDown";
inline constexpr const char* firstTermCompute = "firstTerm.compute";
inline constexpr const char* firstTermKeyDown = "firstTerm.keyDown";
inline constexpr const char* lastTermCompute = "lastTerm.compute";
inline constexpr const char* lastTermKeyDown = "lastTerm.keyDown";
inline constexpr const char* lastTermCreated = "lastTerm.created";
// The prefix differs from that of the progression ids below; the lookup gives prefixes no meaning.
inline constexpr const char* progressionMenuCreated = "progressionMenu.created";
inline constexpr const char* openSum = "progression.openSum";
// Bound by two buttons of the progression menu, 求首项 and 求项数, so a change to this handler affects
// both.
inline constexpr const char* openFirstTerm = "progression.openFirstTerm";
inline constexpr const char* openLastTerm = "progression.openLastTerm";

// Figure tools.
inline constexpr const char* selectRectangle = "plane.selectRectangle";
inline constexpr const char* selectTriangle = "plane.selectTriangle";
inline constexpr const char* selectTrapezoid = "plane.selectTrapezoid";
inline constexpr const char* selectCircle = "plane.selectCircle";
inline constexpr const char* planeCompute = "plane.compute";
inline constexpr const char* planeToSolid = "plane.toSolid";
inline constexpr const char* solidCompute = "solid.compute";
inline constexpr const char* solidToPlane = "solid.toPlane";
inline constexpr const char* chooseSolid = "figureKind.solid";
inline constexpr const char* choosePlane = "figureKind.plane";

// Information windows.
inline constexpr const char* aboutCreated = "about.created";
inline constexpr const char* formulaCreated = "formula.created";
inline constexpr const char* formulaLinkChanged = "formula.linkChanged";

}  // namespace lanzhou::forms::handlers
