// The shell's handlers against a toolkit that only records what it is asked
// to do: the exact calls, in order, for every command and tray event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell_handlers.h"
#include "forms/events.h"
#include "forms/handler_ids.h"
#include "forms/program_icon.h"
#include "forms/settings.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"

namespace lanzhou::app {
namespace {

using forms::PropertyValue;
using forms::UnitId;
using forms::WindowRef;
namespace units = forms::units;
namespace ids = forms::handlers;

// A window missing from the table prints as "window?", which no expected call list contains, so a
// handler acting on an unlisted window fails the comparison.
std::string nameOf(WindowRef window) {
    struct Named {
        WindowRef ref;
        const char* name;
    };
    static const Named names[] = {
        {units::MainWindow::window, "MainWindow"},
        {units::ProgressionMenuWindow::window, "ProgressionMenuWindow"},
        {units::FigureKindWindow::window, "FigureKindWindow"},
        {units::FormulaWindow::window, "FormulaWindow"},
        {units::AboutWindow::window, "AboutWindow"},
    };
    for (const Named& n : names)
        if (n.ref == window) return n.name;
    return "window?";
}

// Only the unit is compared, not the window that owns it; writeProperty prints the owner
// separately. The window's own unit is matched too, because writes to the window itself carry that
// unit.
std::string nameOf(UnitId unit) {
    using namespace units::MainWindow;
    if (unit == window.unit) return "window";
    if (unit == menuShow) return "menuShow";
    if (unit == menuHide) return "menuHide";
    if (unit == menuFunctions) return "menuFunctions";
    return "unit?";
}

// Strings are quoted so that the text "true" cannot pass for the bool true. After bool and int the
// value has to be a string: std::get throws for any other alternative.
std::string text(const PropertyValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    return '"' + std::get<std::string>(value) + '"';
}

// Each override that acts on a window, the tray or the screen appends one line to calls, in call
// order. runEventLoop, readProperty and trayAvailable only give a canned answer and leave no line,
// so a test cannot see that they were asked.
class RecordingToolkit : public forms::WindowToolkit {
public:
    std::vector<std::string> calls;
    // Answer of trayAvailable; a test sets it to false before running a handler to take the path
    // without a tray.
    bool tray = true;

    void loadStartupWindow(WindowRef w) override { calls.push_back("loadStartupWindow " + nameOf(w)); }
    int runEventLoop() override { return 0; }
    void loadWindow(WindowRef w) override { calls.push_back("loadWindow " + nameOf(w)); }
    void replaceWindow(WindowRef, WindowRef) override { calls.push_back("replaceWindow"); }
    void destroyWindow(WindowRef w) override { calls.push_back("destroyWindow " + nameOf(w)); }
    // Reads as false whatever was written before, so recorded writes never feed back into a
    // handler.
    PropertyValue readProperty(WindowRef, UnitId, int) override { return false; }
    void writeProperty(WindowRef w, UnitId unit, int number, const PropertyValue& value) override {
        calls.push_back("write " + nameOf(w) + "." + nameOf(unit) + " #" + std::to_string(number) + " = " +
                        text(value));
    }
    void messageBox(std::string_view t) override { calls.push_back("messageBox " + std::string(t)); }
    void setTrayIcon(WindowRef w, std::optional<std::string_view> ico, std::string_view tip) override {
        // The optional is tested before it is dereferenced. No icon gives "none", while an icon
        // that is present is compared by content, so an empty but present one does not count as
        // "none".
        std::string icon = !ico ? "none" : *ico == forms::programIcon() ? "programIcon" : "other";
        calls.push_back("setTrayIcon " + nameOf(w) + " " + icon + " \"" + std::string(tip) + "\"");
    }
    void popupMenu(WindowRef w, UnitId title) override {
        calls.push_back("popupMenu " + nameOf(w) + " " + nameOf(title));
    }
    void setVisualStyle(int style) override { calls.push_back("setVisualStyle " + std::to_string(style)); }
    bool trayAvailable() const override { return tray; }
    void minimiseWindow(WindowRef w) override { calls.push_back("minimiseWindow " + nameOf(w)); }
};

// GoogleTest builds a new fixture for each test, so every test starts with freshly registered
// handlers and an empty call list.
class ShellHandlers : public ::testing::Test {
protected:
    ShellHandlers() { registerShellHandlers(registry); }

    // Calls the handler directly with MainWindow as the event's window and returns a copy of the
    // whole list, not just this run's calls. A test that runs several handlers therefore clears
    // toolkit.calls in between.
    std::vector<std::string> run(const char* id, int arg1 = 0) {
        const forms::Handler* handler = registry.find(id);
        EXPECT_NE(handler, nullptr) << id;
        // EXPECT_NE records the failure and carries on, so this check keeps an unregistered id
        // from being dereferenced.
        if (handler) {
            forms::EventContext context{units::MainWindow::window, forms::noUnit, 0, arg1, 0};
            // These handlers give no value back to the event; any returned value is a failure.
            EXPECT_EQ((*handler)(toolkit, context), std::nullopt) << id;
        }
        return toolkit.calls;
    }

    forms::HandlerRegistry registry;
    RecordingToolkit toolkit;
};

using Calls = std::vector<std::string>;

// Menu items are written with the menu numbering, where Visible is 3; the
// window's own Visible is common property 5.
const std::string showPairHidden = "write MainWindow.menuShow #3 = false";
const std::string hidePairShown = "write MainWindow.menuHide #3 = true";

// The whole list is compared, so a swapped order fails, and so does an extra call such as a write
// to menuHide.
TEST_F(ShellHandlers, CreatedSetsTheStyleThenTheTrayIconThenHidesMenuShow) {
    EXPECT_EQ(run(ids::mainCreated), (Calls{
                                         "setVisualStyle 3",
                                         "setTrayIcon MainWindow programIcon \"岚舟等差数列求和\"",
                                         showPairHidden,
                                     }));
}

TEST_F(ShellHandlers, OpenCommandsLoadTheirWindowModally) {
    const struct {
        const char* id;
        const char* window;
    } cases[] = {
        {ids::openProgressionMenu, "ProgressionMenuWindow"},
        {ids::openFigureKind, "FigureKindWindow"},
        {ids::openFormula, "FormulaWindow"},
        {ids::openAbout, "AboutWindow"},
    };
    for (const auto& c : cases) {
        // Without this the second case would see both "loadWindow ProgressionMenuWindow" and
        // "loadWindow FigureKindWindow".
        toolkit.calls.clear();
        EXPECT_EQ(run(c.id), (Calls{std::string("loadWindow ") + c.window})) << c.id;
    }
}

TEST_F(ShellHandlers, UnderConstructionShowsTheMessageWithTheContactAddress) {
    const std::string expected =
        "制作中，有建议者请发送到我的邮箱（" + std::string(forms::settings::contactAddress) + "）";
    EXPECT_EQ(underConstructionMessage(), expected);
    EXPECT_EQ(run(ids::underConstruction), (Calls{"messageBox " + expected}));
}

TEST_F(ShellHandlers, ExitRemovesTheTrayIconBeforeAskingForTheDestruction) {
    EXPECT_EQ(run(ids::exitProgram), (Calls{
                                         "setTrayIcon MainWindow none \"\"",
                                         "destroyWindow MainWindow",
                                     }));
}

// Each direction first hides the item that no longer applies and then reveals the other, so the
// two are never visible together on the way.
TEST_F(ShellHandlers, ShowAndHideKeepThePairInStep) {
    EXPECT_EQ(run(ids::hideMain), (Calls{
                                      "write MainWindow.window #5 = false",
                                      "write MainWindow.menuHide #3 = false",
                                      "write MainWindow.menuShow #3 = true",
                                  }));
    toolkit.calls.clear();
    EXPECT_EQ(run(ids::showMain), (Calls{
                                      "write MainWindow.window #5 = true",
                                      showPairHidden,
                                      hidePairShown,
                                  }));
}

// Neither the window's Visible nor the menu pair is written, so the menu goes on offering
// menuHide.
TEST_F(ShellHandlers, HideMinimisesInsteadWhereThereIsNoTray) {
    toolkit.tray = false;
    EXPECT_EQ(run(ids::hideMain), (Calls{"minimiseWindow MainWindow"}));
}

// The type travels as arg1. For TrayContext the popup is requested before the pair is written, and
// the pair is set as for a shown window although the window's own Visible is left alone. A single
// click and the unknown types 0, 4 and -1 must record nothing.
TEST_F(ShellHandlers, TrayEventsByType) {
    const struct {
        int type;
        Calls calls;
    } cases[] = {
        {forms::event::TrayClick, {}},
        {forms::event::TrayDoubleClick, {"write MainWindow.window #5 = true", showPairHidden, hidePairShown}},
        {forms::event::TrayContext, {"popupMenu MainWindow menuFunctions", showPairHidden, hidePairShown}},
        {0, {}},
        {4, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        toolkit.calls.clear();
        EXPECT_EQ(run(ids::mainTray, c.type), c.calls) << "type " << c.type;
    }
}

// Checks registration only and runs nothing. The ids are listed by hand, so a new binding is
// covered only once it is added here.
TEST_F(ShellHandlers, EveryMainWindowBindingHasAHandler) {
    for (const char* id : {ids::mainCreated, ids::mainTray, ids::openProgressionMenu, ids::openFigureKind,
                           ids::openFormula, ids::openAbout, ids::showMain, ids::hideMain, ids::exitProgram,
                           ids::underConstruction})
        EXPECT_NE(registry.find(id), nullptr) << id;
}

}  // namespace
}  // namespace lanzhou::app
