// Modal loads: nesting, disabling the other windows, deferred destruction,
// the working copy of a definition, and the event loop's end.

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "forms/events.h"
#include "forms/properties.h"
#include "tests/forms/qt/fixture_test.h"
#include "tests/support/test_icon.h"

namespace lanzhou::forms::qt::fixtures {
namespace {

using testsupport::processEvents;
using testsupport::runSoon;
using testsupport::waitUntil;

// Runs windows through modal loads and checks what stays open, blocked or active at each point. A
// test installs handlers with on(), opens a startup window and clicks a control whose handler
// calls loadWindow. That call spins a nested event loop, so the click comes back only once the
// loaded window is gone. Steps meant to run inside the loop must therefore be registered with
// whenShown or whenMessageBox before the click. Tests that cover the main loop queue their first
// action with runSoon and then enter runEventLoop.
class ModalLoadTest : public FixtureTest {
protected:
    // Makes a window outside the program the active one, so that whichever
    // window of the program is active afterwards was made so by the program;
    // false when it cannot be activated. An activation still on its way (the
    // one a click or the last step asked for) may take the focus once more,
    // so the outsider must keep it over a round of events.
    bool activateOutsider() {
        // Called several times within one test; sizing and showing a window that is already
        // visible is harmless, so no state has to be reset between calls.
        outsider_.resize(40, 30);
        outsider_.show();
        return waitUntil(
            [&] {
                // A poll that finds the outsider inactive only asks for activation and reports
                // false, leaving the result to a later poll. Success needs two sightings with
                // events processed between them, so a late activation of another window sends the
                // polling back to asking.
                if (!outsider_.isActiveWindow()) {
                    outsider_.activateWindow();
                    return false;
                }
                processEvents();
                return outsider_.isActiveWindow();
            },
            5000);
    }

private:
    // Has no parent, so it is a top-level window of its own, and it is created directly rather
    // than through the toolkit. Held by the fixture, it lives until the test ends.
    QWidget outsider_;
};

TEST_F(ModalLoadTest, LoadReturnsOnlyAfterTheWindowIsGone) {
    std::vector<std::string> trace;
    on(hubOpen, [&](WindowToolkit& tk, const EventContext&) {
        trace.push_back("load");
        tk.loadWindow(panel::window);
        trace.push_back("returned");
    });
    toolkit().loadStartupWindow(hub::window);
    // Has to come before the click: the click stays inside loadWindow until the panel is gone, and
    // this step is what closes it.
    whenShown(panel::window, [&] {
        trace.push_back("shown");
        EXPECT_TRUE(probe().isInputBlocked(hub::window));
        EXPECT_FALSE(probe().isInputBlocked(panel::window));
        closeWindow(panel::window);
    });
    click(hub::window, hub::topLeft);
    // "returned" in last place proves that loadWindow blocked; a load that merely opened the
    // window would give load, returned, shown.
    EXPECT_EQ(trace, (std::vector<std::string>{"load", "shown", "returned"}));
    EXPECT_FALSE(probe().isOpen(panel::window));
    EXPECT_FALSE(probe().isInputBlocked(hub::window));
}

TEST_F(ModalLoadTest, InputToTheOtherWindowIsDroppedWhileModal) {
    int opened = 0;
    on(hubOpen, [&](WindowToolkit& tk, const EventContext&) {
        ++opened;
        tk.loadWindow(panel::window);
    });
    toolkit().loadStartupWindow(hub::window);
    whenShown(panel::window, [&] {
        click(hub::window, hub::topRight);  // dropped: the hub is held back
        // Space presses a focused push button, so the keyboard is tried as well as the mouse. The
        // key goes straight to the hub's widget, which means the toolkit itself has to drop it.
        QTest::keyClick(widget(hub::window, hub::topRight), Qt::Key_Space);
        // The one count comes from the click that opened the panel. Either dropped input would
        // have made it 2, because topRight raises the same event as topLeft.
        EXPECT_EQ(opened, 1);
        closeWindow(hub::window);  // the close box of a held-back window does nothing
        processEvents();
        EXPECT_TRUE(probe().isOpen(hub::window));
        closeWindow(panel::window);
    });
    click(hub::window, hub::topLeft);
    EXPECT_EQ(opened, 1);
    // The second load needs a closing step of its own, again in place before the click that will
    // block.
    whenShown(panel::window, [&] { closeWindow(panel::window); });
    click(hub::window, hub::topRight);  // answers again
    EXPECT_EQ(opened, 2);
}

// As a desktop modal dialog does; the click itself is still dropped. The
// window manager's activation of a held-back window (its task bar entry,
// Alt+Tab) does the same.
TEST_F(ModalLoadTest, AClickOnOrActivationOfAHeldBackWindowActivatesTheInnermostModalWindow) {
    int opened = 0;
    on(hubOpen, [&](WindowToolkit& tk, const EventContext&) {
        ++opened;
        tk.loadWindow(panel::window);
    });
    on(panelClicked, [](WindowToolkit& tk, const EventContext&) { tk.loadWindow(ping::window); });
    toolkit().loadStartupWindow(hub::window);
    whenShown(panel::window, [&] {
        whenShown(ping::window, [&] {
            // One control for each of the two windows below ping, both with a handler that would
            // load a window if the click got through.
            const struct {
                WindowRef held;
                UnitId control;
            } clicks[] = {{hub::window, hub::topRight}, {panel::window, panel::compute}};
            for (const auto& c : clicks) {
                // Ping would otherwise still be active from its own showing or from the previous
                // attempt, and the check below would pass without the toolkit doing anything.
                ASSERT_TRUE(activateOutsider());
                click(c.held, c.control);
                EXPECT_TRUE(waitUntil([&] { return window(ping::window)->isActiveWindow(); }, 2000))
                    << "after a click on " << std::hex << raw(c.held.window);
                ASSERT_TRUE(activateOutsider());
                // Asks for activation without any mouse event, so the redirect cannot depend on a
                // click being filtered.
                window(c.held)->activateWindow();
                EXPECT_TRUE(waitUntil([&] { return window(ping::window)->isActiveWindow(); }, 2000))
                    << "after activating " << std::hex << raw(c.held.window);
            }
            // The two loops are the hub's load of the panel and, inside it, the panel's load of
            // ping.
            EXPECT_EQ(probe().nestedLoopDepth(), 2) << "the clicks ran nothing";
            closeWindow(ping::window);
        });
        click(panel::window, panel::compute);
        // Reached only after ping has closed, since the click above returns with the nested load.
        // The panel accepts the close because it is the innermost window again.
        closeWindow(panel::window);
    });
    click(hub::window, hub::topLeft);
    EXPECT_EQ(opened, 1);
}

TEST_F(ModalLoadTest, AClickOnOrActivationOfAWindowHeldBackByAMessageBoxActivatesTheBox) {
    on(hubOpen, [](WindowToolkit& tk, const EventContext&) { tk.loadWindow(panel::window); });
    on(panelClicked, [](WindowToolkit& tk, const EventContext&) { tk.messageBox("请输入首项"); });
    toolkit().loadStartupWindow(hub::window);
    whenShown(panel::window, [&] {
        // Registered before the click on the panel, whose handler stays in messageBox until the
        // box is dismissed.
        whenMessageBox([&](const std::string&) {
            for (WindowRef held : {hub::window, panel::window}) {
                ASSERT_TRUE(activateOutsider());
                // Picks a control with a handler in either window: the hub's would load the panel,
                // the panel's would open a second box.
                click(held, held == hub::window ? hub::topRight : panel::compute);
                EXPECT_TRUE(waitUntil([&] { return probe().messageBoxWidget()->isActiveWindow(); }, 2000))
                    << "after a click on " << std::hex << raw(held.window);
                ASSERT_TRUE(activateOutsider());
                window(held)->activateWindow();
                EXPECT_TRUE(waitUntil([&] { return probe().messageBoxWidget()->isActiveWindow(); }, 2000))
                    << "after activating " << std::hex << raw(held.window);
            }
        });
        click(panel::window, panel::compute);
        closeWindow(panel::window);
    });
    click(hub::window, hub::topLeft);
    // A single text means that the click on the held-back panel did not run its handler a second
    // time.
    EXPECT_EQ(messageBoxTexts().size(), 1u);
}

TEST_F(ModalLoadTest, NestedLoadsHoldBackEveryWindowBelowAndGiveItBackInTurn) {
    on(hubOpen, [](WindowToolkit& tk, const EventContext&) { tk.loadWindow(panel::window); });
    on(panelClicked, [](WindowToolkit& tk, const EventContext&) { tk.loadWindow(ping::window); });
    toolkit().loadStartupWindow(hub::window);
    whenShown(panel::window, [&] {
        whenShown(ping::window, [&] {
            EXPECT_TRUE(probe().isInputBlocked(hub::window));
            EXPECT_TRUE(probe().isInputBlocked(panel::window));
            EXPECT_EQ(probe().nestedLoopDepth(), 2);
            closeWindow(ping::window);
        });
        click(panel::window, panel::compute);
        // Ping's load has ended, which frees the panel but not the hub: the hub is held back by
        // the panel's load, and that one is still running. Each load gives back only what it took.
        EXPECT_TRUE(probe().isInputBlocked(hub::window));
        EXPECT_FALSE(probe().isInputBlocked(panel::window));
        closeWindow(panel::window);
    });
    click(hub::window, hub::topLeft);
    EXPECT_FALSE(probe().isInputBlocked(hub::window));
    EXPECT_EQ(probe().nestedLoopDepth(), 0);
}

TEST_F(ModalLoadTest, LoadingAnOpenWindowReturnsAtOnce) {
    int created = 0;
    on(panelCreated, [&](WindowToolkit&, const EventContext&) { ++created; });
    on(hubOpen, [](WindowToolkit& tk, const EventContext&) { tk.loadWindow(panel::window); });
    toolkit().loadStartupWindow(hub::window);
    whenShown(panel::window, [&] {
        // Called from inside the panel's own modal loop. A second nested loop here would raise the
        // depth to 2 and keep the closing line below from being reached.
        toolkit().loadWindow(panel::window);  // as the tray menu may ask
        EXPECT_EQ(probe().nestedLoopDepth(), 1);
        closeWindow(panel::window);
    });
    click(hub::window, hub::topLeft);
    // Counts created events rather than windows, so a repeated load that re-raised the event on
    // the existing window would fail as well.
    EXPECT_EQ(created, 1);
}

TEST_F(ModalLoadTest, EachLoadCreatesTheWindowAfreshAndRaisesCreatedBeforeItShows) {
    std::vector<bool> visibleAtCreated;
    on(panelCreated, [&](WindowToolkit& tk, const EventContext& context) {
        // Sampled inside the created handler, the only moment at which the order of creation and
        // showing can be seen.
        visibleAtCreated.push_back(probe().windowWidget(context.window)->isVisible());
        writeText(tk, panel::window, panel::plain, edit::Content, "由创建写入");
    });
    on(hubOpen, [](WindowToolkit& tk, const EventContext&) { tk.loadWindow(panel::window); });
    toolkit().loadStartupWindow(hub::window);
    for (int round = 0; round < 2; ++round) {
        whenShown(panel::window, [&] {
            // In the second round this also shows that the "x" typed in the first one is gone: the
            // new window starts from the definition and the created handler, not from what the
            // last window held.
            EXPECT_EQ(readText(toolkit(), panel::window, panel::plain, edit::Content), "由创建写入");
            typeText(panel::window, panel::plain, "x");
            closeWindow(panel::window);
        });
        click(hub::window, hub::topLeft);
    }
    EXPECT_EQ(visibleAtCreated, (std::vector<bool>{false, false}));
}

TEST_F(ModalLoadTest, DestructionWaitsForTheHandlerThatAskedForIt) {
    std::string readAfterRequest;
    on(panelClicked, [&](WindowToolkit& tk, const EventContext&) {
        tk.destroyWindow(panel::window);
        // Still open: kind properties can be read until the handler returns.
        readAfterRequest = readText(tk, panel::window, panel::plain, edit::Content);
        tk.messageBox("还在");  // a nested loop does not carry the request out either
        readAfterRequest += readText(tk, panel::window, panel::readOnly, edit::Content);
    });
    toolkit().loadStartupWindow(hub::window);
    // Opened as a second startup window, not by a load, so no modal loop is running when the
    // panel's handler asks for destruction.
    toolkit().loadStartupWindow(panel::window);
    click(panel::window, panel::compute);
    // Joins the read made right after the request with the one made after the message box; both
    // must find the panel's controls still there.
    EXPECT_EQ(readAfterRequest, "初始结果");
    EXPECT_TRUE(probe().isOpen(panel::window)) << "carried out from the event loop";
    // The request is carried out by this round of events, not by the handler's return.
    processEvents();
    EXPECT_FALSE(probe().isOpen(panel::window));
}

TEST_F(ModalLoadTest, ALoadCarriesOutPendingDestructionFirst) {
    // Starts as true so that the test fails if pong is never shown and the step never runs.
    bool pingOpenWhenPongShown = true;
    on(hubOpen, [](WindowToolkit& tk, const EventContext&) {
        // The request is still pending when the next line runs, and this handler cannot return
        // until pong closes. Ping can only be gone in time if loadWindow carries the request out
        // itself.
        tk.destroyWindow(ping::window);
        tk.loadWindow(pong::window);
    });
    toolkit().loadStartupWindow(hub::window);
    toolkit().loadStartupWindow(ping::window);
    whenShown(pong::window, [&] {
        pingOpenWhenPongShown = probe().isOpen(ping::window);
        closeWindow(pong::window);
    });
    click(hub::window, hub::topLeft);
    EXPECT_FALSE(pingOpenWhenPongShown);
}

TEST_F(ModalLoadTest, TheEventLoopEndsWithTheLastWindow) {
    toolkit().loadStartupWindow(hub::window);
    // Queued before the loop starts, because runEventLoop does not return until the last window is
    // gone.
    testsupport::runSoon([&] { toolkit().destroyWindow(hub::window); });
    EXPECT_EQ(toolkit().runEventLoop(), 0);
    EXPECT_EQ(probe().openWindowCount(), 0);
}

// A test step that ends the loops and then processes events, as a menu
// command chosen from a step does: every loop still returns (Windows'
// dispatcher would wait on for a message if those events took the loops'
// interrupt).
TEST_F(ModalLoadTest, LoopsEndedByAStepThatThenProcessesEventsStillReturn) {
    for (const bool fromModalLoad : {false, true}) {
        SCOPED_TRACE(fromModalLoad ? "from a modal load's loop" : "from the main loop");
        // Destroys the hub from inside whichever loop is running, then processes events there. The
        // count must already be 0 at that point, which in the modal case includes the panel.
        const auto endAndProcess = [this] {
            toolkit().destroyWindow(hub::window);
            processEvents();
            EXPECT_EQ(probe().openWindowCount(), 0);
        };
        bool loadReturned = false;
        on(hubOpen, [&](WindowToolkit& tk, const EventContext&) {
            tk.loadWindow(panel::window);
            loadReturned = true;
        });
        toolkit().loadStartupWindow(hub::window);
        // In the modal case the end comes from the panel's loop, nested in the main one, so two
        // loops have to return: the load's first, then the main loop.
        if (fromModalLoad) whenShown(panel::window, endAndProcess);
        runSoon([&] {
            if (fromModalLoad) click(hub::window, hub::topLeft);
            else endAndProcess();
        });
        EXPECT_EQ(toolkit().runEventLoop(), 0);
        // In the main loop case the hub is never clicked, so its handler does not run and the flag
        // has to stay false.
        EXPECT_EQ(loadReturned, fromModalLoad);
        EXPECT_EQ(probe().openWindowCount(), 0);
    }
}

TEST_F(ModalLoadTest, DestroyingTheStartupWindowEndsEveryModalLoad) {
    // As "退出" from the tray does while a tool window is open.
    bool loadReturned = false;
    on(hubOpen, [&](WindowToolkit& tk, const EventContext&) {
        tk.loadWindow(panel::window);
        loadReturned = true;
    });
    on(panelClicked, [](WindowToolkit& tk, const EventContext&) { tk.loadWindow(ping::window); });
    toolkit().loadStartupWindow(hub::window);
    toolkit().setTrayIcon(hub::window, testsupport::testIcon(), "托盘");
    // Builds the second level: this click stays inside the panel's handler while ping is open, so
    // at the moment of destruction two loads are waiting within the main loop.
    whenShown(panel::window, [&] { click(panel::window, panel::compute); });
    whenShown(ping::window, [&] {
        // The icon is taken away before its window, while the hub still exists to be named.
        toolkit().setTrayIcon(hub::window, std::nullopt, "");
        toolkit().destroyWindow(hub::window);
    });
    testsupport::runSoon([&] { click(hub::window, hub::topLeft); });
    EXPECT_EQ(toolkit().runEventLoop(), 0);
    // The hub's load is the outermost one, so its return means that ping's load, nested inside it,
    // has returned too.
    EXPECT_TRUE(loadReturned);
    EXPECT_EQ(probe().openWindowCount(), 0);
    EXPECT_EQ(probe().trayIcon(hub::window), nullptr);
}

}  // namespace
}  // namespace lanzhou::forms::qt::fixtures
