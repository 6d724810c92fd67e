// The tray icon on the real toolkit: its events, its popup menu, the
// show/hide pair through every sequence of events, and ending the program
// from the tray while tool windows are open.

#include <gtest/gtest.h>

#include <QCursor>
#include <QMenu>
#include <QWidget>

#include "forms/handler_ids.h"
#include "forms/properties.h"
#include "forms/window_toolkit.h"
#include "forms/units.h"
#include "tests/app/program_fixture.h"

namespace lanzhou::app::testing {
namespace {

namespace units = forms::units;
using Strings = std::vector<std::string>;

const Strings offerHide{"等差数列求和（&D）", "图形（&T）", "-", "隐藏（&Y）", "退出（&T）"};
const Strings offerShow{"等差数列求和（&D）", "图形（&T）", "-", "显示（&X）", "退出（&T）"};

class TrayTest : public ProgramTest {};

// One user action on the icon or in the menus.
enum class Act {
    Click,           // a single left click: type 1
    DoubleClick,     // what Qt delivers for one: types 1, 2, 1
    Dismiss,         // right click, popup closed without a choice
    PopupHide,       // right click, "隐藏（&Y）"
    PopupShow,       // right click, "显示（&X）"
    PopupTool,       // right click, "等差数列求和（&D）", its window closed again
    MenuBarHide,
};

struct Sequence {
    const char* name;
    std::vector<Act> acts;
    bool shown;           // MainWindow on screen afterwards
    bool offersShow;      // the menu bar's 功能 list afterwards, and the next popup's, offer 显示
};

// The pair in the row of a shown window offers 隐藏; of a hidden one, 显示.
constexpr bool hideRow = false;
constexpr bool showRow = true;

TEST_F(TrayTest, ThePairFollowsTheWindowThroughEverySequence) {
    const Sequence sequences[] = {
        {"nothing", {}, true, hideRow},
        {"single click does nothing", {Act::Click}, true, hideRow},
        {"single click while hidden does nothing", {Act::PopupHide, Act::Click}, false, showRow},
        {"hide from the popup", {Act::PopupHide}, false, showRow},
        {"hide then show from the popup", {Act::PopupHide, Act::PopupShow}, true, hideRow},
        {"hide from the menu bar", {Act::MenuBarHide}, false, showRow},
        {"hide from the menu bar, show from the popup", {Act::MenuBarHide, Act::PopupShow}, true, hideRow},
        {"hidden, popup dismissed: the pair says shown", {Act::PopupHide, Act::Dismiss}, false, hideRow},
        {"hidden, dismissed, then double click", {Act::PopupHide, Act::Dismiss, Act::DoubleClick}, true, hideRow},
        {"hidden, a tool chosen from the popup: stays hidden", {Act::PopupHide, Act::PopupTool}, false, hideRow},
        {"double click while shown", {Act::DoubleClick}, true, hideRow},
        {"double click while hidden", {Act::PopupHide, Act::DoubleClick}, true, hideRow},
        {"dismiss while shown", {Act::Dismiss}, true, hideRow},
        {"hidden, dismissed, hidden again from the popup", {Act::PopupHide, Act::Dismiss, Act::PopupHide}, false,
         showRow},
        {"hidden from the bar, shown from the popup, hidden from the bar",
         {Act::MenuBarHide, Act::PopupShow, Act::MenuBarHide}, false, showRow},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        start();
        const QPoint place = window(mainRef)->pos();
        for (Act act : s.acts) {
            switch (act) {
            case Act::Click: tray(QSystemTrayIcon::Trigger); break;
            case Act::DoubleClick:
                tray(QSystemTrayIcon::Trigger);
                tray(QSystemTrayIcon::DoubleClick);
                tray(QSystemTrayIcon::Trigger);
                break;
            case Act::Dismiss: rightClickTray(); break;
            case Act::PopupHide: chooseFromTray("隐藏（&Y）"); break;
            case Act::PopupShow: chooseFromTray("显示（&X）"); break;
            case Act::PopupTool:
                whenShown(units::ProgressionMenuWindow::window, [this] {
                    EXPECT_FALSE(mainShown()) << "MainWindow came back with the tool window";
                    closeWindow(units::ProgressionMenuWindow::window);
                });
                chooseFromTray("等差数列求和（&D）");
                break;
            case Act::MenuBarHide: chooseFromMenuBar("功能（&G）", "隐藏（&Y）"); break;
            }
            testsupport::processEvents();
        }
        EXPECT_EQ(mainShown(), s.shown);
        if (s.shown) {
            EXPECT_EQ(window(mainRef)->pos(), place) << "shown somewhere else";
        }
        const Strings& offers = s.offersShow ? offerShow : offerHide;
        EXPECT_EQ(menuBarEntries("功能（&G）"), offers);
        Strings popup;
        rightClickTray([&popup](QMenu& menu) { popup = captionsOf(menu); });
        EXPECT_EQ(popup, offers);
        EXPECT_EQ(mainShown(), s.shown) << "a dismissed popup changed the window";

        closeEverythingLater(rescueAfterMs);
        EXPECT_EQ(runUntilEnd([this] { chooseFromTray("退出（&T）"); }), 0);
    }
}

TEST_F(TrayTest, PopupOpensAtThePointerPlusThreeAndListsOnlyFunctions) {
    start();
    QCursor::setPos(200, 150);
    const QPoint pointer = QCursor::pos();
    QPoint at;
    Strings captions;
    rightClickTray([&](QMenu& menu) {
        at = menu.pos();
        captions = captionsOf(menu);
    });
    EXPECT_EQ(at, pointer + QPoint(3, 3));
    EXPECT_EQ(captions, offerHide);  // nothing of 帮助
}

// Wraps a registered handler so that the test sees when it starts and ends.
void trace(forms::HandlerRegistry& registry, const char* id, Strings& log) {
    const forms::Handler* found = registry.find(id);
    ASSERT_NE(found, nullptr) << id;
    registry.add(id, [inner = *found, id, &log](forms::WindowToolkit& toolkit, const forms::EventContext& context) {
        log.push_back(std::string(id) + " begins");
        auto result = inner(toolkit, context);
        log.push_back(std::string(id) + " ends");
        return result;
    });
}

TEST_F(TrayTest, AChosenCommandRunsAfterTheTrayHandlerHasReturned) {
    Strings log;
    trace(handlers(), forms::handlers::mainTray, log);
    trace(handlers(), forms::handlers::hideMain, log);
    start();
    chooseFromTray("隐藏（&Y）");
    EXPECT_EQ(log, (Strings{"main.tray begins", "main.tray ends", "main.hide begins", "main.hide ends"}));
    EXPECT_FALSE(mainShown());
    EXPECT_EQ(menuBarEntries("功能（&G）"), offerShow);
}

TEST_F(TrayTest, WhileAToolWindowIsOpenThePopupStillWorks) {
    start();
    const auto progression = units::ProgressionMenuWindow::window;
    const auto figures = units::FigureKindWindow::window;
    int progressionShown = 0;
    bool figuresOpenedOnTop = false;
    whenShown(figures, [&] {
        figuresOpenedOnTop = probe().isOpen(progression) && probe().isInputBlocked(progression);
        closeWindow(figures);
    });
    whenShown(progression, [&] {
        Strings popup;
        rightClickTray([&popup](QMenu& menu) { popup = captionsOf(menu); });
        EXPECT_EQ(popup, offerHide) << "no popup while a tool window is open";
        // Already open: brought to the front, no second copy.
        chooseFromTray("等差数列求和（&D）");
        // Not open: opens modally on top of the open one.
        chooseFromTray("图形（&T）");
        closeWindow(progression);
    });
    click(mainRef, units::MainWindow::等差数列求和);
    for (const forms::WindowRef& shown : shownWindows())
        if (shown == progression) ++progressionShown;
    EXPECT_EQ(progressionShown, 1);
    EXPECT_TRUE(figuresOpenedOnTop);
    EXPECT_FALSE(probe().isInputBlocked(mainRef));
}

// 退出 chosen from the tray while tool windows are open: the whole program
// ends, whatever is open and however deep the modal loads are nested.
struct OpenChain {
    const char* name;
    bool hideFirst;
    bool fromTray;                          // the first tool window opened from the popup
    std::vector<forms::WindowRef> windows;  // opened in this order, each from the one before
    forms::UnitId firstButton;              // in MainWindow, when not from the tray
    std::vector<forms::UnitId> buttons;     // in each window, to open the next
};

const OpenChain chains[] = {
    {"the progression chooser", false, false, {units::ProgressionMenuWindow::window},
     units::MainWindow::等差数列求和, {}},
    {"a calculator over the chooser", false, false,
     {units::ProgressionMenuWindow::window, units::SumWindow::window}, units::MainWindow::等差数列求和,
     {units::ProgressionMenuWindow::求和}},
    {"the about window", false, false, {units::AboutWindow::window}, forms::noUnit, {}},
    {"hidden, the figure chooser opened from the tray", true, true, {units::FigureKindWindow::window}, forms::noUnit, {}},
};

TEST_F(TrayTest, ExitFromTheTrayWithToolWindowsOpenEndsEverything) {
    for (const OpenChain& chain : chains) {
        SCOPED_TRACE(chain.name);
        start();
        if (chain.hideFirst) chooseFromTray("隐藏（&Y）");
        // Each window, once shown, opens the next; the last one sees 退出 chosen.
        for (std::size_t i = 0; i < chain.windows.size(); ++i) {
            const bool last = i + 1 == chain.windows.size();
            whenShown(chain.windows[i], [this, &chain, i, last] {
                if (last) {
                    chooseFromTray("退出（&T）");
                    return;
                }
                click(chain.windows[i], chain.buttons[i]);
            });
        }
        bool endedInside = true;
        closeEverythingLater(rescueAfterMs);
        const int code = runUntilEnd([&] {
            if (chain.fromTray) chooseFromTray("图形（&T）");
            else if (chain.firstButton != forms::noUnit) click(mainRef, chain.firstButton);
            else chooseFromMenuBar("帮助（&B）", "关于（&G）");
            // The open command returns once its window is gone; the program
            // has ended by then.
            endedInside = probe().openWindowCount() == 0;
        });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(endedInside) << "windows left when the open command returned";
        EXPECT_EQ(probe().openWindowCount(), 0);
        EXPECT_EQ(probe().trayIcon(mainRef), nullptr);
        EXPECT_EQ(probe().nestedLoopDepth(), 0);
        testsupport::processEvents();
        EXPECT_EQ(visibleTopLevels(), 0);
    }
}

// When the notification area goes while the window is hidden, the toolkit
// shows the window without the handlers; once an area is back, its popup
// offers 隐藏 for the window on screen.
TEST_F(TrayTest, AWindowBroughtBackBesideTheHandlersGetsThePairOfAShownWindow) {
    start();
    chooseFromTray("隐藏（&Y）");
    testsupport::processEvents();
    ASSERT_FALSE(mainShown());
    forms::writeBool(toolkit(), mainRef, mainRef.unit, forms::prop::Visible, true);
    testsupport::processEvents();
    ASSERT_TRUE(mainShown());
    Strings popup;
    rightClickTray([&popup](QMenu& menu) { popup = captionsOf(menu); });
    EXPECT_EQ(popup, offerHide);
    EXPECT_EQ(menuBarEntries("功能（&G）"), offerHide);
}

// Without a notification area a hidden window could never come back.
TEST_F(TrayTest, WithoutATrayHideMinimisesAndKeepsOfferingHide) {
    trayPresent = false;
    start();
    chooseFromMenuBar("功能（&G）", "隐藏（&Y）");
    testsupport::processEvents();
    EXPECT_TRUE(window(mainRef)->isMinimized());
    EXPECT_TRUE(window(mainRef)->isVisible()) << "hidden with no way back";
    EXPECT_EQ(menuBarEntries("功能（&G）"), offerHide);
}

}  // namespace
}  // namespace lanzhou::app::testing
