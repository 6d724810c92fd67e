// MainWindow on the real toolkit: its state at start, its keys, its four
// open commands, the under-construction message and the ways it ends.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "app/shell_handlers.h"
#include "forms/handler_registry.h"
#include "forms/qt/look/silver_style.h"
#include "forms/units.h"
#include "tests/app/program_fixture.h"

namespace lanzhou::app::testing {
namespace {

namespace units = forms::units;
using Strings = std::vector<std::string>;

// Compared whole and in order, so an entry added, moved or reworded in this menu fails the start
// test.
const Strings functionsWhenShown{"等差数列求和（&D）", "图形（&T）", "-", "隐藏（&Y）", "退出（&T）"};

class MainWindowTest : public ProgramTest {};

// What the entry reports at start-up in a debug build: nothing, for the
// handlers that the program registers.
TEST_F(MainWindowTest, EveryBindingOfTheTenWindowsHasAHandler) {
    // The fixture wraps only handlers it finds, so an id without one stays without one and can be
    // reported here. Comparing lists makes a failure print the ids.
    EXPECT_EQ(forms::unboundHandlers(store(), handlers()), Strings{});
}

TEST_F(MainWindowTest, StartsCentredWithTheTrayIconAndOnlyHideOffered) {
    start();
    // Fatal, because the window is dereferenced from here on.
    ASSERT_TRUE(mainShown());
    QWidget* main = window(mainRef);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The frame is the window manager's: allow for its title bar and edges.
    const QPoint offCentre = main->geometry().center() - screen.center();
    EXPECT_LE(std::abs(offCentre.x()), 4) << offCentre.x();
    EXPECT_LE(std::abs(offCentre.y()), 16) << offCentre.y();
    EXPECT_FALSE(main->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(main->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal limits leave no other size to drag the window to.
    EXPECT_EQ(main->minimumSize(), main->maximumSize()) << "resizable";

    QSystemTrayIcon* icon = probe().trayIcon(mainRef);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->toolTip().toStdString(), "岚舟等差数列求和");
    EXPECT_FALSE(icon->icon().isNull());
    // QIcon does not scale a pixmap up, so a full 32 by 32 result needs an image at least that
    // large.
    EXPECT_EQ(icon->icon().pixmap(32, 32).size(), QSize(32, 32));

    EXPECT_EQ(menuBarTitles(), (Strings{"功能（&G）", "帮助（&B）"}));
    EXPECT_EQ(menuBarEntries("功能（&G）"), functionsWhenShown);
    EXPECT_EQ(menuBarEntries("帮助（&B）"), (Strings{"等差数列公式（&D）", "关于（&G）"}));
    EXPECT_NE(qobject_cast<forms::qt::SilverStyle*>(QApplication::style()), nullptr) << "style 3 not set";
}

TEST_F(MainWindowTest, TabVisitsTheButtonsInTabOrderAndShiftTabGoesBack) {
    start();
    const forms::UnitId order[] = {units::MainWindow::等差数列求和, units::MainWindow::待添加1,
                                   units::MainWindow::图形, units::MainWindow::待添加};
    const int n = 4;
    for (int i = 0; i < n; ++i) {
        pressKey(mainRef, order[i], Qt::Key_Tab);
        // The remainder closes the circle: from #3 the index is 4 % 4, which is #0.
        EXPECT_EQ(focusedControl(mainRef), order[(i + 1) % n]) << "Tab from #" << i;
    }
    for (int i = 0; i < n; ++i) {
        pressKey(mainRef, order[i], Qt::Key_Backtab, Qt::ShiftModifier);
        // Adding n keeps the index from going negative: from #0 it is 3 % 4, which is #3, where -1
        // % 4 would stay -1.
        EXPECT_EQ(focusedControl(mainRef), order[(i + n - 1) % n]) << "Shift+Tab from #" << i;
    }
}

TEST_F(MainWindowTest, BothUnderConstructionButtonsShowTheSameMessageAndNothingElse) {
    start();
    const std::string expected = underConstructionMessage();
    // Only the text up to the opening bracket is spelled out here; what follows it may change
    // without touching this test.
    EXPECT_EQ(expected.substr(0, std::string("制作中，有建议者请发送到我的邮箱（").size()),
              "制作中，有建议者请发送到我的邮箱（");
    for (forms::UnitId button : {units::MainWindow::待添加, units::MainWindow::待添加1}) {
        // Starts false and is set only while a box is up, so a button that shows no box fails the
        // check below as well.
        bool blockedMeanwhile = false;
        // Set before the click, since the box is up and gone again by the time click returns.
        whenMessageBox([&](const std::string&) { blockedMeanwhile = probe().isInputBlocked(mainRef); });
        click(mainRef, button);
        EXPECT_TRUE(blockedMeanwhile) << "the message box does not block MainWindow";
    }
    // The texts add up over both clicks, hence the same message twice.
    EXPECT_EQ(messageBoxTexts(), (Strings{expected, expected}));
    // The one window is MainWindow itself, shown by start.
    EXPECT_EQ(shownWindows().size(), 1u);
    EXPECT_TRUE(mainShown());
    EXPECT_FALSE(probe().isInputBlocked(mainRef));
    EXPECT_EQ(probe().openWindowCount(), 1);
}

// The two ways into each tool window: a button or a menu entry.
struct OpenCase {
    const char* how;
    forms::UnitId button;  // 0: through the menu bar
    // Menu title and the entry under it; both stay empty for a button, where they are not read.
    const char* title;
    const char* entry;
    forms::WindowRef target;
};

// The chooser and the figure window are reached both ways and so open twice in one run; the
// formula and about windows are reached through the menu bar only.
const OpenCase openCases[] = {
    {"button 等差数列求和", units::MainWindow::等差数列求和, "", "", units::ProgressionMenuWindow::window},
    {"menuProgression", forms::noUnit, "功能（&G）", "等差数列求和（&D）", units::ProgressionMenuWindow::window},
    {"button 图形", units::MainWindow::图形, "", "", units::FigureKindWindow::window},
    {"menuFigures", forms::noUnit, "功能（&G）", "图形（&T）", units::FigureKindWindow::window},
    {"menuFormula", forms::noUnit, "帮助（&B）", "等差数列公式（&D）", units::FormulaWindow::window},
    {"menuAbout", forms::noUnit, "帮助（&B）", "关于（&G）", units::AboutWindow::window},
};

TEST_F(MainWindowTest, OpenCommandsOpenTheirWindowModallyAndMainWindowComesBack) {
    start();
    for (const OpenCase& c : openCases) {
        SCOPED_TRACE(c.how);
        bool ranInside = false;
        // Must be set before the command is given: the command returns only when the window has
        // gone, and it is this step that closes it. Without closeWindow at its end the test would
        // hang in the nested loop.
        whenShown(c.target, [&] {
            ranInside = true;
            EXPECT_TRUE(probe().isOpen(c.target));
            EXPECT_TRUE(window(c.target) && window(c.target)->isVisible());
            EXPECT_TRUE(probe().isInputBlocked(mainRef)) << "MainWindow still takes input";
            EXPECT_FALSE(probe().isInputBlocked(c.target));
            // A modal window runs its own loop inside the command, so at least one is nested at
            // this point.
            EXPECT_GE(probe().nestedLoopDepth(), 1);
            closeWindow(c.target);
        });
        if (c.button != forms::noUnit) click(mainRef, c.button);
        else chooseFromMenuBar(c.title, c.entry);
        // The command returns only once its window has gone.
        EXPECT_TRUE(ranInside) << "the window did not open, or the command did not wait for it";
        EXPECT_FALSE(probe().isOpen(c.target));
        EXPECT_FALSE(probe().isInputBlocked(mainRef));
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(shownWindows().empty());
        EXPECT_EQ(shownWindows().back(), c.target);
    }
    // MainWindow and one window for each case: 1 + 6 = 7. A window that opened another by itself
    // would raise the count.
    EXPECT_EQ(shownWindows().size(), 1u + std::size(openCases));
    EXPECT_TRUE(mainShown());
}

// Every way of ending the program with nothing else open.
TEST_F(MainWindowTest, CloseBoxEscAndExitEndTheProgramAndRemoveTheIcon) {
    // Each act runs inside the event loop, queued by runUntilEnd, and has to bring that loop to
    // its end.
    const struct {
        const char* how;
        std::function<void()> act;
    } cases[] = {
        {"close box", [this] { closeWindow(mainRef); }},
        {"Esc", [this] { pressKey(mainRef, units::MainWindow::等差数列求和, Qt::Key_Escape); }},
        {"退出 in the menu bar", [this] { chooseFromMenuBar("功能（&G）", "退出（&T）"); }},
        {"退出 in the tray menu", [this] { chooseFromTray("退出（&T）"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case ends the program, so MainWindow is loaded anew for the next one.
        start();
        ASSERT_NE(probe().trayIcon(mainRef), nullptr);
        // Must come before runUntilEnd, which blocks: if the act fails to end the program, this
        // closes the windows from within the loop and reports them.
        closeEverythingLater(rescueAfterMs);
        EXPECT_EQ(runUntilEnd(c.act), 0);
        EXPECT_EQ(probe().openWindowCount(), 0);
        EXPECT_EQ(probe().trayIcon(mainRef), nullptr) << "the tray icon stayed";
        // Lets work still queued when the loop ended run before the widgets are counted.
        testsupport::processEvents();
        EXPECT_EQ(visibleTopLevels(), 0);
    }
}

TEST_F(MainWindowTest, ExitWhileHiddenEndsTheProgram) {
    start();
    chooseFromTray("隐藏（&Y）");
    // Fatal, since with the window still shown the rest would only repeat the tray case above.
    ASSERT_FALSE(mainShown());
    closeEverythingLater(rescueAfterMs);
    // The tray menu is used because the window, with its menu bar, is off the screen.
    EXPECT_EQ(runUntilEnd([this] { chooseFromTray("退出（&T）"); }), 0);
    EXPECT_EQ(probe().openWindowCount(), 0);
    EXPECT_EQ(probe().trayIcon(mainRef), nullptr);
}

}  // namespace
}  // namespace lanzhou::app::testing
